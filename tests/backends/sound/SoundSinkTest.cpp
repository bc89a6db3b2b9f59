/*
 * Plays tones into a WAV sink, reads the file back from disk and measures length, pitch and
 * silence, then checks which sink a sound setting yields and which error a bad one raises. The
 * helper readWav turns the file's bytes into a Wav, whose methods take times in seconds and
 * convert them to sample positions. The files are read while their sink still exists, so the tests
 * also require header and samples to be up to date after each play and stop. Files go into a
 * folder of each test's own, except for the failed stop, which needs a device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backends/sound/MakeToneSink.h"
#include "backends/sound/PortAudioToneSink.h"
#include "backends/sound/WavToneSink.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/ToneSink.h"
#include "support/FakeClock.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

namespace il {
namespace {

namespace fs = std::filesystem;

// Header fields and samples as read back from the file. All fields start at zero, which is what a
// test sees when the file was too short to parse.
struct Wav {
    std::uint32_t riffSize = 0, dataSize = 0;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t fileSize = 0;
    std::vector<std::int16_t> samples;

    // Zero crossings in [from, to) seconds, turned into a frequency.
    double hertz(double from, double to) const {
        // A cycle changes sign twice, hence the division by 2. The crossing at the window's edge
        // can be missed, so a shorter window is coarser: one crossing is 1 Hz over 0.5 s but 5 Hz
        // over 0.1 s, and the tolerances in the tests allow for that.
        int crossings = 0;
        int last = 0;
        for (std::size_t i = index(from); i < index(to); ++i) {
            int sign = (samples[i] > 0) - (samples[i] < 0);
            if (sign != 0 && last != 0 && sign != last) {
                ++crossings;
            }
            // Zero samples leave the last sign as it was, so a change that passes through zero
            // still counts, and counts once.
            if (sign != 0) {
                last = sign;
            }
        }
        return crossings / 2.0 / (to - from);
    }
    // An empty range counts as silent, as does one wholly past the last sample, so the tests check
    // the sample count as well.
    bool silent(double from, double to) const {
        for (std::size_t i = index(from); i < index(to); ++i) {
            if (samples[i] != 0) {
                return false;
            }
        }
        return true;
    }
    // Rounds down and stops at the end of the samples, so a window may reach past the recording.
    // The time must not be negative.
    std::size_t index(double t) const {
        return std::min(samples.size(), static_cast<std::size_t>(t * rate));
    }
};

Wav readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    w.fileSize = b.size();
    // The failure is recorded without ending the test, because gtest's ASSERT macros cannot be
    // used in a function that returns a value. Returning here keeps the fixed offsets below inside
    // the buffer.
    if (b.size() < 44) {
        ADD_FAILURE() << "short file: " << b.size() << " bytes";
        return w;
    }
    // WAV numbers are little-endian: the bytes 22 56 (hex) give 0x5622, a rate of 22050.
    auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); };
    auto u32 = [&](std::size_t at) {
        return std::uint32_t{u16(at)} | std::uint32_t{u16(at + 2)} << 16;
    };
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    w.riffSize = u32(4);
    w.format = u16(20);
    w.channels = u16(22);
    w.rate = u32(24);
    w.bits = u16(34);
    w.dataSize = u32(40);
    // Reads to the end of the file and not to dataSize, so comparing the two tests the header
    // against what was really written.
    for (std::size_t at = 44; at + 1 < b.size(); at += 2) {
        w.samples.push_back(static_cast<std::int16_t>(u16(at)));
    }
    return w;
}

TEST(WavToneSink, WritesEachToneAtItsPitchWithSilenceBetween) {
    test::TempFolder dir;
    std::string path = dir / "tones.wav";
    WavToneSink sink(path);
    sink.play(0.0, 130.81, 0.5); // o2 c
    sink.play(0.5, 0, 0.25);     // a pause
    sink.play(0.75, 440, 0.5);
    sink.play(2.0, 1000, 0.25); // after an idle stretch

    // Read while the sink is still open: the header is already right.
    Wav w = readWav(path);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, 22050u);
    // 2.25 s is 49612.5 samples, so either neighbour is accepted.
    EXPECT_NEAR(static_cast<double>(w.samples.size()), 2.25 * 22050, 1);
    EXPECT_EQ(w.dataSize, w.samples.size() * 2);
    // The RIFF size leaves out its own four bytes and the four of the tag before it.
    EXPECT_EQ(w.riffSize, w.fileSize - 8);

    EXPECT_NEAR(w.hertz(0.0, 0.5), 131, 2);
    EXPECT_TRUE(w.silent(0.5, 0.75));
    EXPECT_NEAR(w.hertz(0.75, 1.25), 440, 3);
    EXPECT_TRUE(w.silent(1.25, 2.0));
    EXPECT_NEAR(w.hertz(2.0, 2.25), 1000, 5);
    EXPECT_FALSE(w.silent(0.01, 0.49));
}

TEST(WavToneSink, ALongIdleStretchIsShortened) {
    test::TempFolder dir;
    std::string path = dir / "idle.wav";
    WavToneSink sink(path);
    sink.play(0.0, 440, 0.1);
    sink.play(3600.0, 440, 0.1);
    Wav w = readWav(path);
    double gap = WavToneSink::LongestGapSeconds;
    // Rounded, since a product a hair below a whole number would otherwise be truncated to one
    // sample too few.
    EXPECT_EQ(w.samples.size(), static_cast<std::size_t>(std::lround((0.2 + gap) * 22050)));
    EXPECT_TRUE(w.silent(0.1, 0.1 + gap));
    EXPECT_NEAR(w.hertz(0.1 + gap, 0.2 + gap), 440, 10);
}

TEST(WavToneSink, StopCutsTheToneThatRunsPastIt) {
    test::TempFolder dir;
    std::string path = dir / "cut.wav";
    WavToneSink sink(path);
    sink.play(0.0, 440, 1.0);
    sink.stop(0.4);
    Wav cut = readWav(path);
    // 0.4 s at 22050 samples a second. The rest of the one-second tone must be gone from the file,
    // not merely from the header's sizes.
    EXPECT_EQ(cut.samples.size(), 8820u);
    EXPECT_EQ(cut.fileSize, 44 + 8820 * 2u);
    EXPECT_EQ(cut.dataSize, 8820 * 2u);

    sink.play(0.5, 880, 0.5);
    Wav after = readWav(path);
    // 8820 samples kept, 2205 of silence up to 0.5 s and 11025 of the new tone: the stop leaves
    // the time line in place.
    EXPECT_EQ(after.samples.size(), 22050u);
    EXPECT_TRUE(after.silent(0.4, 0.5));
    EXPECT_NEAR(after.hertz(0.5, 1.0), 880, 4);
}

// A stop comes from the tidy-up at a hand-over, which may run while an exception unwinds: it
// never throws. Its failure (a sound file that cannot be cut: /dev/null takes the writes but
// not the cut) comes out at the next tone instead.
TEST(WavToneSink, AFailedStopIsReportedByTheNextTone) {
    WavToneSink sink("/dev/null");
    sink.play(0.0, 440, 1.0);
    EXPECT_NO_THROW(sink.stop(0.4));
    EXPECT_THROW(sink.play(0.5, 880, 0.5), RuntimeError);
    EXPECT_NO_THROW(sink.play(1.0, 880, 0.5)); // reported once
}

TEST(MakeToneSink, ChoosesTheSinkThatTheSettingNames) {
    test::TempFolder dir;
    FakeClock clock;
    FakeEnvironment env;
    env.set("INNINGLEDGER_SOUND", "off");
    EXPECT_NE(dynamic_cast<SilentToneSink*>(makeToneSink(env, clock).get()), nullptr);

    std::string path = dir / "run.wav";
    env.set("INNINGLEDGER_SOUND", "wav:" + path);
    std::unique_ptr<ToneSink> sink = makeToneSink(env, clock);
    EXPECT_NE(dynamic_cast<WavToneSink*>(sink.get()), nullptr);
    // The bare header is there before any tone is played.
    EXPECT_EQ(fs::file_size(path), 44u);

    env.set("INNINGLEDGER_SOUND", "");
    EXPECT_NE(dynamic_cast<PortAudioToneSink*>(makeToneSink(env, clock).get()), nullptr);
}

TEST(MakeToneSink, BadSettingsAndUnwritableFilesAreErrors) {
    test::TempFolder dir;
    struct Case {
        std::string setting;
        int error;
    };
    const Case cases[] = {
        {"loud", 5},
        {"wav", 5},
        {"wav:", err::BadFileName},
        {"wav:" + (dir / "no-such-folder/x.wav"), err::FileNotFound},
        {"wav:" + (dir / ""), err::PathFileAccess}, // a folder
    };
    FakeClock clock;
    for (const Case& c : cases) {
        FakeEnvironment env;
        env.set("INNINGLEDGER_SOUND", c.setting);
        try {
            makeToneSink(env, clock);
            // Reached when nothing was thrown; without it an accepted setting would pass
            // unnoticed.
            ADD_FAILURE() << c.setting << " was accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.setting;
        }
    }
}

} // namespace
} // namespace il

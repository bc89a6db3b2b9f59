#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backends/sound/AudioStream.h"
#include "backends/sound/PortAudioToneSink.h"
#include "backends/sound/SquareTone.h"
#include "services/Events.h"
#include "services/Sound.h"
#include "support/FakeClock.h"

namespace il {
namespace {

constexpr int Rate = PortAudioToneSink::SampleRate;

// An audio device that the test plays by hand: it counts how often it was opened, and
// renders what the sink gives it when the test pulls samples.
struct FakeDevice {
    struct Stream final : AudioStream {
        explicit Stream(FakeDevice& d) : device(d) {}
        ~Stream() override { device.running = false; }
        bool start() override {
            device.running = true;
            return true;
        }
        FakeDevice& device;
    };

    bool present = true;
    std::chrono::milliseconds openingTime{0};
    int opens = 0;
    bool running = false;
    AudioRender render = nullptr;
    void* context = nullptr;

    OpenAudioStream opener() {
        return [this](int rate, AudioRender r, void* c) -> std::unique_ptr<AudioStream> {
            EXPECT_EQ(rate, Rate);
            std::this_thread::sleep_for(openingTime);
            ++opens;
            if (!present) {
                return nullptr;
            }
            render = r;
            context = c;
            return std::make_unique<Stream>(*this);
        };
    }

    // Samples of `seconds` as the device plays them.
    std::vector<std::int16_t> pull(double seconds) {
        std::vector<std::int16_t> out(static_cast<std::size_t>(samplesFor(seconds, Rate)), 1);
        render(context, out.data(), out.size());
        return out;
    }
};

std::size_t soundingSamples(const std::vector<std::int16_t>& samples) {
    std::size_t n = 0;
    for (std::int16_t s : samples) {
        n += s != 0 ? 1 : 0;
    }
    return n;
}

// The device opens only once output is allowed (the first screen is up) and a tone needs
// it: a tone played before the first screen waits, and a run without a tone never opens it.
TEST(DeviceToneSink, OpensOnlyAfterTheFirstScreenAndOnlyForATone) {
    FakeClock clock;
    FakeDevice device;
    {
        PortAudioToneSink sink(clock, device.opener());
        sink.awaitOutput();
        sink.play(0, 440, 0.5);
        EXPECT_EQ(device.opens, 0) << "opened before the first screen";
        sink.outputAllowed(true);
        sink.awaitOutput();
        EXPECT_EQ(device.opens, 1);
        EXPECT_TRUE(device.running);
        EXPECT_TRUE(sink.hasDevice());
        sink.awaitOutput();
        EXPECT_EQ(device.opens, 1) << "opened again";
    }
    EXPECT_FALSE(device.running) << "left running by the sink's end";

    FakeDevice unused;
    {
        PortAudioToneSink sink(clock, unused.opener());
        sink.outputAllowed(true);
        sink.stop(0);
        sink.outputAllowed(false);
    }
    EXPECT_EQ(unused.opens, 0) << "opened without a tone";
}

// A tone queued before the device ran sounds from where its time has got to, so that the
// device plays in step with the time line (the background tune of the first screen); what
// follows it keeps its place.
TEST(DeviceToneSink, AToneQueuedBeforeTheDeviceSoundsFromWhereItsTimeHasGot) {
    FakeClock clock;
    FakeDevice device;
    PortAudioToneSink sink(clock, device.opener());
    sink.play(0, 441, 1.0);
    sink.play(1.0, 0, 0.5);
    sink.play(1.5, 882, 0.5);
    clock.advance(0.25);
    sink.outputAllowed(true);
    sink.awaitOutput();
    std::vector<std::int16_t> first = device.pull(0.75);
    EXPECT_GT(soundingSamples(first), static_cast<std::size_t>(0.74 * Rate));
    std::vector<std::int16_t> pause = device.pull(0.5);
    EXPECT_LT(soundingSamples(pause), static_cast<std::size_t>(0.01 * Rate)) << "the pause moved";
    EXPECT_GT(soundingSamples(device.pull(0.5)), static_cast<std::size_t>(0.49 * Rate));
    EXPECT_EQ(soundingSamples(device.pull(0.1)), 0u);
}

// A tone timed while the device opens waits for it, so that a foreground sound, whose wait
// ends by the clock, has sounded whole when it ends.
TEST(DeviceToneSink, AToneTimedWhileTheDeviceOpensWaitsForIt) {
    SystemClock clock;
    FakeDevice device;
    device.openingTime = std::chrono::milliseconds(40);
    PortAudioToneSink sink(clock, device.opener());
    sink.outputAllowed(true);
    Events events;
    Sound sound(clock, events, sink);
    sound.play("MB"); // background: the test takes the samples itself, not the clock
    sound.sound(441, Sound::TicksPerSecond * 0.2);
    ASSERT_EQ(device.opens, 1);
    std::vector<std::int16_t> tone = device.pull(0.2);
    EXPECT_GT(soundingSamples(tone), static_cast<std::size_t>(0.19 * Rate))
        << "the tone was cut by the time the device took to open";
}

// Without a device the sink is silent, tries once, and a stop cleared what waited for it.
TEST(DeviceToneSink, WithoutADeviceEveryToneIsDropped) {
    FakeClock clock;
    FakeDevice device;
    device.present = false;
    PortAudioToneSink sink(clock, device.opener());
    sink.play(0, 440, 0.5);
    sink.outputAllowed(true);
    sink.awaitOutput();
    EXPECT_FALSE(sink.hasDevice());
    sink.awaitOutput();
    sink.play(1, 440, 0.5);
    EXPECT_EQ(device.opens, 1);
}

TEST(DeviceToneSink, AStopClearsTheTonesThatWaitForTheDevice) {
    FakeClock clock;
    FakeDevice device;
    PortAudioToneSink sink(clock, device.opener());
    sink.play(0, 440, 1.0);
    clock.advance(0.1);
    sink.stop(clock.now());
    sink.outputAllowed(true);
    sink.play(clock.now(), 882, 0.2);
    sink.awaitOutput();
    std::vector<std::int16_t> heard = device.pull(0.3);
    EXPECT_GT(soundingSamples(heard), static_cast<std::size_t>(0.15 * Rate));
    EXPECT_LT(soundingSamples(heard), static_cast<std::size_t>(0.21 * Rate))
        << "the cleared tone sounded";
}

// The real device is reached through the audio module, which the sink loads only then; on a
// machine without a device the module (and the sound libraries under it) is let go again.
TEST(DeviceToneSink, TheAudioModuleIsLoadedForTheDeviceAndLetGoWithoutOne) {
    auto moduleLoaded = [] {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line)) {
            if (line.find(AudioModuleName) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    FakeClock clock;
    int opens = 0;
    PortAudioToneSink sink(clock, [&opens](int rate, AudioRender render, void* context) {
        ++opens;
        return openDeviceStream(rate, render, context);
    });
    sink.play(0, 440, 0.05);
    EXPECT_EQ(opens, 0);
    EXPECT_FALSE(moduleLoaded()) << AudioModuleName << " loaded before the device was wanted";
    sink.outputAllowed(true);
    sink.awaitOutput();
    EXPECT_EQ(opens, 1);
#ifndef __SANITIZE_ADDRESS__ // where the module is kept, see openDeviceStream
    EXPECT_EQ(moduleLoaded(), sink.hasDevice());
#endif
    sink.stop(0.01);
    sink.outputAllowed(false);
}

} // namespace
} // namespace il

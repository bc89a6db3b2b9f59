#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace il {
namespace {

using End = test::Harness::Run::End;

// The launcher's tune as it should be heard: note name with octave (octave 3 begins at
// middle C) and note length, phrase by phrase. Pauses are left out.
const std::vector<std::string> TunePhrases = {
    "C2/4 A2/8 G2/8 E2/8",       // opening
    "E2/8 G2/3 D2/4",            // 1
    "C2/4 A2/8 G2/8 E2/8",       // 2
    "E2/8 G2/3 G#2/8 A2/8",      // 3
    "A2/8 A2/8 E2/8 F2/8 G2/8",  // 4
    "A2/4 F2/8 D2/4 A2/8",       // 5
    "A2/8 A2/8 A2/8 B2/8 C3/8",  // 6
    "D3/8 D3/8 B2/8 G2/6",       // 7
    "D2/8 C2/4 A2/8 G2/8",       // 8
    "E2/8 E2/8 G2/3 D2/4",       // 9
    "C2/4 A2/8 G2/8",            // 10
    "E2/8 E2/8 G2/3 G2/8 A2/3",  // 11
    "B2/3 C3/8 B2/8 A2/8 G2/8",  // 12
    "F#2/8 G2/8 A2/3 B2/3 C3/8", // 13
    "G2/8 C2/8",                 // 14
};

struct Heard {
    double hertz;
    double seconds; // how long it sounds
};

// Equal temperament from A above middle C at 440 Hz.
double pitchOf(const std::string& name) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int semitone = semitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    }
    int octave = name[i] - '0';
    int fromA440 = (octave - 3) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA440 / 12.0);
}

std::vector<Heard> expectedPhrases(std::size_t count) {
    std::vector<Heard> out;
    for (std::size_t p = 0; p < count; ++p) {
        std::istringstream in(TunePhrases[p]);
        std::string token;
        while (in >> token) {
            auto slash = token.find('/');
            int length = std::stoi(token.substr(slash + 1));
            // Tempo 120: a whole note lasts two seconds, of which 7/8 sound.
            out.push_back({pitchOf(token.substr(0, slash)), 2.0 / length * 7 / 8});
        }
    }
    return out;
}

std::vector<Heard> heardNotes(const RecordingToneSink& sink) {
    std::vector<Heard> out;
    for (const auto& t : sink.tones) {
        if (t.frequency > 0) {
            out.push_back({t.frequency, t.seconds});
        }
    }
    return out;
}

void expectTune(const std::vector<Heard>& heard, const std::vector<Heard>& expected) {
    ASSERT_EQ(heard.size(), expected.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_NEAR(heard[i].hertz, expected[i].hertz, 0.01) << "note " << i;
        EXPECT_NEAR(heard[i].seconds, expected[i].seconds, 1e-9) << "note " << i;
    }
}

TEST(LauncherTune, PlaysEveryPhraseInOrderWithoutAGapWhileTheScreensShow) {
    test::Harness h;
    h.keys.pause(2);
    h.keys.type("x"); // on to screen 2 long before the tune ends
    h.keys.pause(40);
    h.keys.type("y");
    auto run = h.run("TLX");
    ASSERT_EQ(run.end, End::HandOver);

    expectTune(heardNotes(h.tones), expectedPhrases(TunePhrases.size()));
    // The refill always came before the queue ran dry: each tone or silence starts where
    // the one before it ended.
    for (std::size_t i = 1; i < h.tones.tones.size(); ++i) {
        const auto& before = h.tones.tones[i - 1];
        EXPECT_NEAR(h.tones.tones[i].start, before.start + before.seconds, 1e-9) << i;
    }
    // The whole tune was over before the hand-over.
    const auto& last = h.tones.tones.back();
    EXPECT_LE(last.start + last.seconds, h.clock.now());
}

TEST(LauncherTune, F1StopsFurtherPhrasesButLetsTheQueuedOnesPlayOut) {
    struct Case {
        double pressAfter;
        std::size_t phrasesHeard; // the opening phrase included
    };
    // Phrase 1 is queued once fewer than four notes of the opening remain (at 7/12 s);
    // phrase 2 not before fewer than four remain again (at 2.25 s).
    for (Case c : {Case{0, 1}, Case{1.5, 2}}) {
        test::Harness h;
        h.keys.pause(c.pressAfter);
        h.keys.add({keys::F1});
        h.keys.pause(30);
        h.keys.add({keys::F1}); // a second press changes nothing
        h.keys.pause(5);
        h.keys.type("xy");
        ASSERT_EQ(h.run("TLX").end, End::HandOver);
        expectTune(heardNotes(h.tones), expectedPhrases(c.phrasesHeard));
    }
}

} // namespace
} // namespace il

/*
 * These tests check parseMusic, which turns a string of music commands into notes with a
 * frequency, a length and the part of it that sounds. Octave, default length, tempo, articulation
 * and the background flag live in a MusicState that the caller passes in, so settings last from
 * one string to the next. Commands that only change settings give no notes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "services/Errors.h"
#include "services/MusicString.h"

namespace il {
namespace {

// Starts from default settings on each call, so the cases cannot affect one another.
std::vector<MusicNote> parse(std::string_view text) {
    MusicState state;
    return parseMusic(text, state);
}

// The last note is compared, so "o2 c > c" tests the second one. The octave stops at 0 and 6: "o6
// > c" is still the C of octave 6. Numbered notes count semitones from the lowest C as 1, so n37
// is 36 semitones, or three octaves, higher and equals "o3 c". A flat on C goes down into the
// octave below.
TEST(MusicString, PitchesOctavesAndAccidentals) {
    struct Case {
        const char* music;
        double hertz;
    };
    const Case cases[] = {
        {"o2 c", 130.81},     {"O3 C", 261.63},    {"o3 a", 440.00},
        {"a", 880.00}, // octave 4 at start
        {"o2 c#", 138.59},    {"o2 c+", 138.59},   {"o2 d-", 138.59},
        {"o2 c-", 123.47},    {"o2 g#", 207.65},   {"o2 f#", 185.00},
        {"o0 c", 32.70},      {"o6 b", 3951.07},   {"o2 c > c", 261.63},
        {"o3 c < c", 130.81}, {"o6 > c", 2093.00}, {"o0 < c", 32.70},
        {"n1", 32.70},        {"n37", 261.63},     {"n84", 3951.07},
    };
    for (const Case& c : cases) {
        std::vector<MusicNote> notes = parse(c.music);
        ASSERT_FALSE(notes.empty()) << c.music;
        EXPECT_NEAR(notes.back().frequency, c.hertz, 0.01) << c.music;
    }
}

// A dot adds half the length: "c4." lasts 0.5 x 1.5 = 0.75 s and sounds 7/8 of that, 0.65625 s. ML
// sounds the full length and MS 3/4 of it. Rests, n0 among them, take time but sound for none.
TEST(MusicString, LengthsDotsTempoAndArticulation) {
    struct Case {
        const char* music;
        double seconds;
        double sounding;
    };
    // At the default tempo of 120 quarter notes a minute a quarter lasts half a second, and
    // normal articulation sounds 7/8 of it.
    const Case cases[] = {
        {"c", 0.5, 0.4375},     {"c8", 0.25, 0.21875},    {"c1", 2.0, 1.75},
        {"c4.", 0.75, 0.65625}, {"l8 c", 0.25, 0.21875},  {"l2 c16", 0.125, 0.109375},
        {"t60 c", 1.0, 0.875},  {"t240 c2", 0.5, 0.4375}, {"ml c", 0.5, 0.5},
        {"ms c", 0.5, 0.375},   {"ms mn c", 0.5, 0.4375}, {"p8", 0.25, 0},
        {"p24", 2.0 / 24, 0},   {"n0", 0.5, 0},
    };
    for (const Case& c : cases) {
        std::vector<MusicNote> notes = parse(c.music);
        ASSERT_EQ(notes.size(), 1u) << c.music;
        EXPECT_NEAR(notes[0].seconds, c.seconds, 1e-9) << c.music;
        EXPECT_NEAR(notes[0].soundingSeconds, c.sounding, 1e-9) << c.music;
    }
    EXPECT_EQ(parse("p4")[0].frequency, 0);
}

TEST(MusicString, SettingsCarryOverToTheNextString) {
    MusicState state;
    EXPECT_TRUE(parseMusic("o2 l8 t60 mb", state).empty());
    EXPECT_TRUE(state.background);
    std::vector<MusicNote> notes = parseMusic("c d4", state);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NEAR(notes[0].frequency, 130.81, 0.01);
    EXPECT_NEAR(notes[0].seconds, 0.5, 1e-9); // L8 at T60
    EXPECT_NEAR(notes[1].frequency, 146.83, 0.01);
    EXPECT_NEAR(notes[1].seconds, 1.0, 1e-9); // a note's own length does not change L
    EXPECT_NEAR(parseMusic("e", state)[0].seconds, 0.5, 1e-9);

    // The octave goes from the 2 set by the first string to 3, and MF clears the flag that MB set.
    parseMusic("> mf", state);
    EXPECT_EQ(state.octave, 3);
    EXPECT_FALSE(state.background);
}

// Many of these lie one step outside a limit, such as o7 and n85, where o6 and n84 are played
// above. A letter that needs a number fails without one, and the eight-digit length must fail as
// well and not wrap round to a usable value.
TEST(MusicString, MalformedStringsAreAnIllegalFunctionCall) {
    for (const char* music : {"x", "c4 h", "o7", "o", "l0", "l65", "l", "t31", "t256", "c0", "c65",
                              "p0", "p65", "p", "n85", "n", "mq", "m", "c99999999"}) {
        MusicState state;
        try {
            parseMusic(music, state);
            ADD_FAILURE() << music << " was accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 5) << music;
        }
    }
}

TEST(MusicString, BlanksAndCaseDoNotMatter) {
    std::vector<MusicNote> a = parse("O2C4P24A8");
    std::vector<MusicNote> b = parse(" o2 c4  p24 ; a8 ");
    // The counts are asserted first because the loop indexes both lists by the size of a.
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].frequency, b[i].frequency);
        EXPECT_EQ(a[i].seconds, b[i].seconds);
    }
}

} // namespace
} // namespace il

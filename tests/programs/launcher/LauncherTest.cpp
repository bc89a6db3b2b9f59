/*
 * Runs the launcher program, TLX, with scripted keys and checks the characters and colours it
 * leaves on the simulated screen. A run stops when the program waits for a key the script no
 * longer has (KeysExhausted) or when it passes control to another program (HandOver), so the
 * number of keys queued decides which screen the checks see. Keys are queued before the run, and
 * the screen is read afterwards from the same harness.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/Harness.h"

namespace il {
namespace {

using End = test::Harness::Run::End;

TEST(Launcher, FirstScreen) {
    test::Harness h;
    ASSERT_EQ(h.run("TLX").end, End::KeysExhausted); // waiting on screen 1
    EXPECT_TEXT(h, 8, 34, "INNINGLEDGER");
    EXPECT_EQ(h.cell(8, 34).fg, 12);
    EXPECT_EQ(h.cell(8, 34).bg, 0);
    EXPECT_TEXT(h, 20, 24, "Press <F1> to Turn OFF Music");
    EXPECT_TEXT(h, 24, 10, "Press any key to continue");
    EXPECT_EQ(h.cell(24, 10).fg, 15);
    // The frame in light red on blue.
    EXPECT_EQ(h.cell(1, 1).ch, 201);
    EXPECT_EQ(h.cell(25, 80).ch, 188);
    EXPECT_EQ(h.cell(12, 80).ch, 186);
    EXPECT_EQ(h.cell(1, 40).fg, 12);
    EXPECT_EQ(h.cell(1, 40).bg, 1);
    EXPECT_FALSE(h.console.cursorVisible());
}

TEST(Launcher, SecondScreenBandPanelAndEmblem) {
    test::Harness h;
    h.keys.type("x");
    ASSERT_EQ(h.run("TLX").end, End::KeysExhausted); // waiting on screen 2
    // The white band across rows 8-17, inside the frame.
    EXPECT_EQ(h.cell(8, 60).bg, 7);
    EXPECT_EQ(h.cell(17, 44).bg, 7);
    EXPECT_EQ(h.cell(18, 60).bg, 0);
    EXPECT_EQ(h.cell(8, 1).ch, 186);
    EXPECT_EQ(h.cell(8, 1).bg, 1);

    EXPECT_EQ(h.text(10, 45, 32), std::string(32, '\xCD'));
    EXPECT_EQ(h.text(16, 45, 32), std::string(32, '\xCD'));
    EXPECT_TEXT(h, 11, 46, "\xF9 Team Data Base  \xF9 Game Date");
    EXPECT_TEXT(h, 13, 42, "\xF9 Year-to-date Results");
    EXPECT_TEXT(h, 13, 64, "  INNINGLEDGER");
    // The text starts at column 64 with two blanks, so column 66 holds the first letter of the
    // name; the blink belongs to the name, not to the list entry on its left.
    EXPECT_TRUE(h.cell(13, 66).blink);
    EXPECT_EQ(h.cell(13, 66).fg, 0);
    EXPECT_FALSE(h.cell(13, 50).blink);
    EXPECT_TEXT(h, 15, 52, "\xF9 Printed Reports");
    EXPECT_EQ(h.cell(15, 52).fg, 0);
    EXPECT_EQ(h.cell(15, 52).bg, 7);

    // Emblem: only diamonds in blue, right triangles in cyan, left triangles in light cyan,
    // all on black, and the split bands of rows 9 and 16.
    for (int row = 3; row <= 22; ++row) {
        for (int col = 3; col <= 41; ++col) {
            const Cell& c = h.cell(row, col);
            if (row == 9 || row == 16) {
                if (col >= 4 && col <= 38) {
                    EXPECT_EQ(c.ch, ' ') << row << "," << col;
                    EXPECT_EQ(c.fg, 15);
                    EXPECT_EQ(c.bg, 7);
                }
                continue;
            }
            switch (c.ch) {
            case 4:
                EXPECT_EQ(c.fg, 1);
                EXPECT_EQ(c.bg, 0);
                break;
            case 16:
                EXPECT_EQ(c.fg, 3);
                EXPECT_EQ(c.bg, 0);
                break;
            case 17:
                EXPECT_EQ(c.fg, 11);
                EXPECT_EQ(c.bg, 0);
                break;
            default:
                EXPECT_EQ(c.ch, ' ') << row << "," << col;
            }
        }
    }
    // The loop above also accepts an emblem area that is entirely blank. These rows prove that
    // shapes were drawn: a diamond in column 4 or 5, and six left triangles (character 17, \x11)
    // from column 32.
    for (int row = 10; row <= 15; ++row) {
        EXPECT_TRUE(h.cell(row, 4).ch == 4 || h.cell(row, 5).ch == 4) << row;
        EXPECT_EQ(h.text(row, 32, 6), std::string(6, '\x11')) << row;
    }
}

TEST(Launcher, F1NeverMovesOnAndAnyOtherKeyDoes) {
    test::Harness h;
    h.keys.add({keys::F1, keys::F1});
    ASSERT_EQ(h.run("TLX").end, End::KeysExhausted);
    EXPECT_TEXT(h, 8, 34, "INNINGLEDGER"); // still on screen 1

    // The q leaves screen 1, the second F1 is ignored on screen 2 as well, and Down then ends it
    // with the hand-over.
    test::Harness h2;
    h2.keys.add({keys::F1, Key::character('q'), keys::F1, keys::Down});
    auto run = h2.run("TLX");
    EXPECT_EQ(run.end, End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX01");
}

} // namespace
} // namespace il

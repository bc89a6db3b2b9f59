/*
 * Tests the small screen and text routines that other screens share: the frame, the menu box, the
 * yes/no question, capitals and the clock. The drawing tests first fill the screen with a known
 * pattern and then look for it outside the lines drawn, so that a stray write or a scroll shows.
 * They also check what a routine leaves behind for its caller, namely the colours in force and
 * whether the cursor shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/ClockDisplay.h"
#include "common/MenuBox.h"
#include "common/ScreenFrame.h"
#include "common/YesNo.h"
#include "services/Ascii.h"
#include "support/Harness.h"

namespace il {
namespace {

// Every row gets its own letter in green on black, so that a scroll or a stray write shows.
void fillScreen(Console& con) {
    con.setColour(Colour::Green, Colour::Black);
    for (int row = 1; row <= Console::Rows; ++row) {
        con.moveTo(row, 1);
        // Row 1 is filled with A and row 25 with Y; a scroll by one line would bring B to row 1.
        con.writeRepeated(static_cast<std::uint8_t>('A' + row - 1), Console::Columns);
    }
}

bool isFill(const Cell& c, int row) {
    // Colour 2 on 0 is the green on black of fillScreen; the two functions must change together.
    return c == Cell{static_cast<std::uint8_t>('A' + row - 1), 2, false, 0};
}

TEST(Frame, LeavesTheInsideAndShowsTheCursor) {
    test::Harness h;
    fillScreen(h.console);
    // Hidden first, so that the visible cursor further down is the frame's doing.
    h.console.setCursor(false);

    drawScreenFrame(h.console, Colour::BrightWhite, Colour::Blue);

    EXPECT_EQ(h.text(1, 1, 80), "\xC9" + std::string(78, '\xCD') + "\xBB");
    // This row is written up to column 80, the last cell of the screen, where a console may
    // scroll; the untouched letters in rows 2 to 24 show that it did not.
    EXPECT_EQ(h.text(25, 1, 80), "\xC8" + std::string(78, '\xCD') + "\xBC");
    for (int row = 2; row <= 24; ++row) {
        EXPECT_EQ(h.cell(row, 1), (Cell{186, 15, false, 1})) << row;
        EXPECT_EQ(h.cell(row, 80), (Cell{186, 15, false, 1})) << row;
        for (int col = 2; col <= 79; ++col) {
            ASSERT_TRUE(isFill(h.cell(row, col), row)) << row << "," << col;
        }
    }
    EXPECT_EQ(h.cell(25, 80).fg, 15);
    EXPECT_EQ(h.cell(25, 80).bg, 1);
    EXPECT_TRUE(h.console.cursorVisible());
    EXPECT_EQ(h.console.foreground(), Ink(Colour::BrightWhite));
    EXPECT_EQ(h.console.background(), Colour::Blue);
}

TEST(Box, TwoRowsHighHasOnlyItsBorderLines) {
    test::Harness h;
    fillScreen(h.console);
    // Visible here and hidden in the next test: the box leaves the cursor as it finds it, whereas
    // the frame turns it on.
    h.console.setCursor(true);

    drawMenuBox(h.console, Colour::Yellow, Colour::Red, 5, 10, 6, 20);

    // Thirteen characters from column 9 take in one cell on either side of the box: columns 10 to
    // 20 hold two corners and nine line pieces, between the letters of the row.
    EXPECT_EQ(h.text(5, 9, 13), "E\xC9" + std::string(9, '\xCD') + "\xBB" + "E");
    EXPECT_EQ(h.text(6, 9, 13), "F\xC8" + std::string(9, '\xCD') + "\xBC" + "F");
    EXPECT_EQ(h.cell(5, 10), (Cell{201, 14, false, 4}));
    EXPECT_TRUE(isFill(h.cell(4, 12), 4));
    EXPECT_TRUE(isFill(h.cell(7, 12), 7));
    EXPECT_TRUE(h.console.cursorVisible());
}

TEST(Box, AtTheLastRowAndColumnClearsItsInsideWithoutScrolling) {
    test::Harness h;
    fillScreen(h.console);
    h.console.setCursor(false);

    drawMenuBox(h.console, Colour::BrightWhite, Colour::Blue, 22, 60, 25, 80);

    EXPECT_EQ(h.text(22, 60, 21), "\xC9" + std::string(19, '\xCD') + "\xBB");
    for (int row : {23, 24}) {
        EXPECT_EQ(h.text(row, 59, 22),
                  std::string(1, char('A' + row - 1)) + "\xBA" + std::string(19, ' ') + "\xBA");
        EXPECT_EQ(h.cell(row, 70).bg, 1);
    }
    EXPECT_EQ(h.text(25, 60, 21), "\xC8" + std::string(19, '\xCD') + "\xBC");
    // Nothing moved up: every row keeps its own letter left of the box.
    for (int row = 1; row <= 25; ++row) {
        EXPECT_TRUE(isFill(h.cell(row, 1), row)) << row;
    }
    EXPECT_FALSE(h.console.cursorVisible());
    EXPECT_EQ(h.console.foreground(), Ink(Colour::BrightWhite));
    EXPECT_EQ(h.console.background(), Colour::Blue);
}

TEST(YesNo, AnswersAreWrittenAsCapitals) {
    struct Case {
        char key;
        std::int16_t result;
        char shown;
    };
    for (Case c : {Case{'y', True, 'Y'}, Case{'Y', True, 'Y'}, Case{'n', False, 'N'},
                   Case{'N', False, 'N'}}) {
        test::Harness h;
        h.keys.type(std::string(1, c.key));
        EXPECT_EQ(askYesNo(h.sv, "Save it?", 5, 10, Colour::BrightWhite, Colour::Blue), c.result)
            << c.key;
        // The question and its tail take 21 characters from column 10, so the answer lands in
        // column 31.
        EXPECT_EQ(h.text(5, 10, 22), std::string("Save it? (Y or N) => ") + c.shown) << c.key;
        EXPECT_EQ(h.cell(5, 31).fg, 15);
        EXPECT_EQ(h.cell(5, 31).bg, 1);
        EXPECT_FALSE(h.console.cursorVisible());
        EXPECT_EQ(h.beeps(), 0);
    }
}

TEST(YesNo, OtherKeysOnlyBeep) {
    test::Harness h;
    // Three refused keys give three beeps and leave nothing on the line; the y after them is still
    // taken.
    h.keys.add({keys::Enter, Key::character('x'), keys::F1, Key::character('y')});
    EXPECT_EQ(askYesNo(h.sv, "Go on?", 2, 3, Colour::BrightWhite, Colour::Blue), True);
    EXPECT_EQ(h.beeps(), 3);
    EXPECT_TEXT(h, 2, 3, "Go on? (Y or N) => Y");
}

TEST(Upper, OnlyLettersAToZChange) {
    EXPECT_EQ(toUpperAscii("abc xyz"), "ABC XYZ");
    // The neighbours of the range ("`" and "{"), digits, punctuation and codes above 127.
    std::string others = "`{@[ 0123456789.,;:!?-\x81\x82\xA4\xE1\xFF";
    EXPECT_EQ(toUpperAscii(others), others);
    EXPECT_EQ(toUpperAscii("Mc'Gee 3b"), "MC'GEE 3B");
    EXPECT_EQ(toUpperAscii(""), "");
}

TEST(Clock, TwelveHourText) {
    struct Case {
        const char* time24;
        const char* shown;
    };
    // Hour 0 becomes 12 AM, 12 stays 12 PM, and from 13 on 12 is taken off: 23 gives 11 PM.
    for (Case c : {Case{"13:05:09", "01:05:09 PM"}, Case{"12:30:00", "12:30:00 PM"},
                   Case{"00:10:00", "12:10:00 AM"}, Case{"09:15:00", "09:15:00 AM"},
                   Case{"23:59:59", "11:59:59 PM"}}) {
        EXPECT_EQ(twelveHourText(c.time24), c.shown) << c.time24;
    }
}

TEST(Clock, WritesTheTimeWithTheCursorHidden) {
    test::Harness h;
    h.clock.setLocalTime({2026, 4, 1, 0, 10, 0});
    h.console.setCursor(true);
    showClock(h.sv, Colour::BrightWhite, Colour::Blue, 3, 60);
    EXPECT_TEXT(h, 3, 60, "12:10:00 AM ");
    EXPECT_EQ(h.cell(3, 60), (Cell{'1', 15, false, 1}));
    // M is the eleventh character of the text, so it stands in column 70.
    EXPECT_EQ(h.cell(3, 70), (Cell{'M', 15, false, 1}));
    EXPECT_FALSE(h.console.cursorVisible());
}

} // namespace
} // namespace il

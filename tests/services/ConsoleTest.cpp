/*
 * These tests drive a Console over a HeadlessDisplay and read back its cells and cursor. Rows and
 * columns count from 1 on a screen of 25 by 80. Writes start at the cursor, take the current
 * colours and move the cursor on, so each test first places it with moveTo.
 */
#include <gtest/gtest.h>

#include "services/Console.h"
#include "services/Events.h"

namespace il {
namespace {

// Members are initialised in the order they are declared, so display and events must stay above
// con, which is built from them.
struct ConsoleTest : ::testing::Test {
    Events events;
    HeadlessDisplay display;
    Console con{display, events};
};

TEST_F(ConsoleTest, WriteKeepsLineAndWriteLineBreaks) {
    con.moveTo(3, 10);
    con.write("AB");
    EXPECT_EQ(con.cursorRow(), 3);
    EXPECT_EQ(con.cursorColumn(), 12);
    con.writeLine("C");
    EXPECT_EQ(con.cursorRow(), 4);
    EXPECT_EQ(con.cursorColumn(), 1);
    EXPECT_EQ(con.textAt(3, 10, 3), "ABC");
}

// Blinking is kept apart from the colour number: fg stays 14 and the flag is set beside it.
TEST_F(ConsoleTest, CellsTakeTheCurrentColoursAndBlink) {
    con.setColour(blinking(Colour::Yellow), Colour::LightRed);
    con.moveTo(1, 1);
    con.write("x");
    const Cell& c = con.cell(1, 1);
    EXPECT_EQ(c.ch, 'x');
    EXPECT_EQ(c.fg, 14);
    EXPECT_TRUE(c.blink);
    EXPECT_EQ(c.bg, 12);
}

TEST_F(ConsoleTest, ClearUsesCurrentBackgroundAndHomesCursor) {
    con.setColour(Colour::Black, Colour::Blue);
    con.moveTo(10, 10);
    con.write("junk");
    con.clear();
    EXPECT_EQ(con.charAt(10, 10), ' ');
    EXPECT_EQ(con.cell(25, 80).bg, 1);
    EXPECT_EQ(con.cursorRow(), 1);
    EXPECT_EQ(con.cursorColumn(), 1);
}

// 12 gives " 12 " and -3 gives "-3 ", seven columns in all; the eighth is a blank of the empty
// screen.
TEST_F(ConsoleTest, IntegerItemsHaveSignPlaceAndTrailingBlank) {
    con.moveTo(1, 1);
    con.writeInt(12);
    con.writeInt(-3);
    EXPECT_EQ(con.textAt(1, 1, 8), " 12 -3  ");
}

// Zones are 14 columns wide and start at 1, 15, 29 and so on.
TEST_F(ConsoleTest, CommaItemsStartAtTheNextZone) {
    con.moveTo(2, 1);
    con.write("A");
    con.nextZone();
    con.write("B");
    con.nextZone();
    EXPECT_EQ(con.charAt(2, 15), 'B');
    EXPECT_EQ(con.cursorColumn(), 29);
}

// Filling the last cell must not wrap at once, or drawing a frame's bottom right corner would
// scroll the picture.
TEST_F(ConsoleTest, WritingTheLastCellKeepsTheScreenStill) {
    con.moveTo(24, 1);
    con.write("top-of-24");
    con.moveTo(25, 80);
    con.write("\xBC");
    EXPECT_EQ(con.charAt(25, 80), 0xBC);
    EXPECT_EQ(con.textAt(24, 1, 9), "top-of-24");
}

TEST_F(ConsoleTest, TextPastColumn80WrapsAndScrollsRowsAbove25) {
    con.moveTo(1, 1);
    con.write("first");
    con.moveTo(24, 79);
    con.write("xyz");
    // "z" wrapped to a new line: rows 1-24 scrolled up by one, row 25 untouched.
    EXPECT_EQ(con.textAt(23, 79, 2), "xy");
    EXPECT_EQ(con.charAt(24, 1), 'z');
    EXPECT_NE(con.textAt(1, 1, 5), "first");
}

TEST_F(ConsoleTest, FormattedValuesUseTheMask) {
    con.moveTo(1, 1);
    con.writeFormatted("##.#", 3.14159);
    con.writeFormatted(" ###", 7);
    // The first mask fills four columns; the second begins with a literal blank, so 7 comes out as
    // a blank and a field of three.
    EXPECT_EQ(con.textAt(1, 1, 8), " 3.1   7");
}

TEST_F(ConsoleTest, CursorShapeAndVisibility) {
    con.setCursor(true, 0, 8);
    EXPECT_TRUE(con.cursorVisible());
    EXPECT_EQ(con.cursorStopLine(), 8);
    con.setCursor(false);
    EXPECT_FALSE(con.cursorVisible());
    // Leaving out the lines sets the stop line to 7 again; the earlier 8 is not kept.
    EXPECT_EQ(con.cursorStopLine(), 7);
}

} // namespace
} // namespace il

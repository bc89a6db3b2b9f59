/*
 * Draws a border along the outermost rows and columns of the console, with its size taken from
 * Console::Rows and Console::Columns.
 */
#include "common/ScreenFrame.h"

#include "common/FramePieces.h"
#include "services/Console.h"

namespace il {

void drawScreenFrame(Console& con, Ink foreground, Colour background) {
    con.moveTo(1, 1);
    con.setCursor(true);
    con.setColour(foreground, background);
    con.writeRepeated(frame::TopLeft, 1);
    con.writeRepeated(frame::Horizontal, Console::Columns - 2);
    con.writeRepeated(frame::TopRight, 1);
    // The corners own the first and last rows; the second move skips the inside instead of writing
    // blanks over it.
    for (int row = 2; row <= Console::Rows - 1; ++row) {
        con.moveTo(row, 1);
        con.writeRepeated(frame::Vertical, 1);
        con.moveTo(row, Console::Columns);
        con.writeRepeated(frame::Vertical, 1);
    }
    con.moveTo(Console::Rows, 1);
    con.writeRepeated(frame::BottomLeft, 1);
    con.writeRepeated(frame::Horizontal, Console::Columns - 2);
    con.writeRepeated(frame::BottomRight, 1);
}

} // namespace il

/*
 * Draws a filled box row by row, placing the cursor once at the left side of each row and letting
 * the writes run on to the right side.
 */
#include "common/MenuBox.h"

#include "common/FramePieces.h"
#include "services/Console.h"

namespace il {

void drawMenuBox(Console& con, Ink foreground, Colour background, int topRow, int leftColumn,
                 int bottomRow, int rightColumn) {
    // Counts the columns strictly between the sides: left 10 and right 20 give 9, so the closing
    // piece lands on column 20.
    int width = rightColumn - leftColumn - 1;
    con.setColour(foreground, background);
    con.moveTo(topRow, leftColumn);
    con.writeRepeated(frame::TopLeft, 1);
    con.writeRepeated(frame::Horizontal, width);
    con.writeRepeated(frame::TopRight, 1);
    for (int row = topRow + 1; row <= bottomRow - 1; ++row) {
        con.moveTo(row, leftColumn);
        con.writeRepeated(frame::Vertical, 1);
        con.writeRepeated(' ', width);
        con.writeRepeated(frame::Vertical, 1);
    }
    con.moveTo(bottomRow, leftColumn);
    con.writeRepeated(frame::BottomLeft, 1);
    con.writeRepeated(frame::Horizontal, width);
    con.writeRepeated(frame::BottomRight, 1);
}

} // namespace il

/*
 * Positions, colours and writes small pieces of the grid screen, and leaves the console in the
 * last colours set, so a caller must choose its own again before drawing on.
 */
#include "programs/entry/GridDrawing.h"

#include "services/Console.h"

namespace il::entry {

void useColours(Console& con, RoleColours colours) {
    con.setColour(colours.foreground, colours.background);
}

void writePlaced(Console& con, int row, const Placed& place, double value) {
    con.moveTo(row, place.column);
    con.writeFormatted(place.mask, value);
}

void writeTotal(Console& con, const Placed& place, double value) {
    // Returns before touching colours or cursor, so a column without a total leaves the console
    // unchanged.
    if (place.column == 0) {
        return;
    }
    useColours(con, SelectedColours);
    con.setCursor(false);
    writePlaced(con, TotalsRow, place, value);
}

void showWarning(Console& con, std::string_view text) {
    useColours(con, WarningColours);
    writeAt(con, MessageRow, MessageColumn, text);
}

void clearMessageLine(Console& con, int width) {
    useColours(con, NormalColours);
    con.moveTo(MessageRow, MessageColumn);
    con.writeRepeated(' ', width);
}

} // namespace il::entry

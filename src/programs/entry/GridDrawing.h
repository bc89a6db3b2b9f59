#pragma once

#include <string_view>

#include "programs/entry/GridScreen.h"
#include "programs/entry/StatGrid.h"

namespace il {
class Console;
}

// Small drawing steps that the grid and the programs' checks share.
namespace il::entry {

void useColours(Console& con, RoleColours colours);
// The value through the place's mask at (row, its column), in the current colours.
void writePlaced(Console& con, int row, const Placed& place, double value);
// A team total on the totals bar: cursor hidden, in the totals bar's colours. A place without
// a column shows nothing.
void writeTotal(Console& con, const Placed& place, double value);
// A warning or check message at the start of row 24.
void showWarning(Console& con, std::string_view text);
// Blanks row 24 from column 1 over `width` columns in the normal colours.
void clearMessageLine(Console& con, int width);

} // namespace il::entry

#pragma once

#include <string>

#include "services/Colour.h"

namespace il {

struct Services;

// The time as "hh:mm:ss AM" (12-hour clock) at (row, column), cursor hidden. The next key
// wait ends when the second changes, so that a loop that shows the clock at every pass keeps
// it running.
void showClock(Services& sv, Ink foreground, Colour background, int row, int column);
inline void showClock(Services& sv, ColourPair colours, int row, int column) {
    showClock(sv, colours.foreground, colours.background, row, column);
}

// The 12-hour text that showClock writes for a 24-hour "HH:MM:SS".
std::string twelveHourText(std::string time24);

} // namespace il

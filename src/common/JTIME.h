#pragma once

#include <string>

namespace il {

struct Services;

// The time as "hh:mm:ss AM" (12-hour clock) at (row, column), cursor hidden.
void JTIME(Services& sv, int foreground, int background, int row, int column);

// The 12-hour text that JTIME writes for a 24-hour "HH:MM:SS".
std::string twelveHourText(std::string time24);

} // namespace il

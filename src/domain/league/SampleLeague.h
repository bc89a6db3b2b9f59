#pragma once

#include <string>
#include <vector>

namespace il {
class Files;
} // namespace il

namespace il::domain {

// A made-up league to try the system on: a few teams of 20 to 25 players with believable
// season-to-date figures, the same every time.

// The teams' names, in list order.
std::vector<std::string> sampleTeamNames();

// The team file names the sample league writes (without drive or path).
std::vector<std::string> sampleTeamFileNames();

// Writes every team file through the team file code, then the league team list
// "tlx01.dat", all in the data folder of `files`. Existing files of those names are
// overwritten; the caller decides whether that may happen.
void writeSampleLeague(Files& files);

} // namespace il::domain

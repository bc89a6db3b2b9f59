#pragma once

#include <string_view>
#include <vector>

#include "domain/league/LeagueCheck.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// What `check` finds in a team's files beside the described ones: a journal that belongs to
// another team, its damaged lines (counted for nothing), its totals that disagree with a
// journal holding every game, and journal lines set aside as damaged that are still kept.
std::vector<FileProblem> checkTeamJournal(Files& files, std::string_view teamFileName);

// What changes cut short left in the folder of `nameInFolder` (leftoverChanges).
std::vector<FileProblem> checkLeftovers(Files& files, std::string_view nameInFolder);

// Everything `check` reports: the league list and its team files (checkLeague), each team's
// journal, and what was left in the league folder. Nothing is written.
std::vector<FileProblem> checkLeagueFiles(Files& files);

} // namespace il::domain

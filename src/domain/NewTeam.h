#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/Errors.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// Makes a new team of the league from outside (an imported roster): its team file `bytes`
// put in place under `teamFileName`, then its name `teamName` added to the league list
// `leagueListName`, as one recoverable change (TeamFileChange) whose commit point is the team
// file's rename, so that a copy killed between the two leaves no team file that the list does
// not name once the next start has run. A list with no room is refused (RuntimeError 9) before
// anything is written, and so is a team file name that is taken (52). Returns the failures
// after the commit point.
std::vector<RuntimeError> addNewTeam(Files& files, std::string_view teamFileName, std::string bytes,
                                     const std::string& leagueListName,
                                     const std::string& teamName);

} // namespace il::domain

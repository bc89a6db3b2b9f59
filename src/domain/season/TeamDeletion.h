#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/Errors.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// What deleting a team did besides removing it: the files of its seasons kept under other
// names (their names, as beside the team file), and the failures after the commit point.
struct TeamDeletion {
    std::vector<std::string> keptAs;
    std::vector<RuntimeError> afterCommit;
};

// Deletes a team: its name `teamName` taken out of the league list `leagueListName`, its team
// file removed, and its backup, game journal and set-aside journal lines kept, moved to names
// that no team's file ever has ("TIGERS.BAK.deleted-1", the first number free for all of
// them), so that a new team of the same name starts without them. One recoverable change
// (TeamFileChange) whose commit point is its intent: a copy killed after it has the deletion
// finished by the next start. A failure before it raises its RuntimeError with nothing changed.
TeamDeletion deleteTeam(Files& files, std::string_view teamFileName, std::string leagueListName,
                        std::string teamName);

} // namespace il::domain

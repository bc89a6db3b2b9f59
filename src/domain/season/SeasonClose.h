#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Errors.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// The end of a season: the league's season as it stands (every team file, backup and journal,
// the files of deleted teams, the league list and the printed files' folder) moved into
// seasons/NAME of the league's folder, a league of its own there, and the next season begun
// beside it with the same teams and rosters: each player's identity kept, every season field
// as a new player's (nextSeasonFields), empty journals, no backups. The player register
// (PlayerRegister) names the season's stints NAME.
//
// One change of many files that survives a kill or a failing disk at any step: the new files
// are written aside first (".BAYPORT.TEM.season-next"), then the intent (season-close.json),
// whose presence on the disk is the commit point. Before it, a failure takes back what was
// written and is raised; after it the change stands: the folder is made, the old files moved
// in, the new ones renamed into place, each step only when it is still to be done, so that
// the next start (finishSeasonClose, through finishPendingChanges) takes up where it stopped.
// Everything is done under the league folder's lock.

// A season's name is a safe folder name: 1 to 64 letters, digits, '-', '_' and '.', not
// beginning with '.', no "..", and not the open season's "current" (in any case).
bool isSeasonName(std::string_view name);

// "seasons\2026\" beside the league list `listName`: the closed season's folder.
std::string seasonFolderName(std::string_view listName, std::string_view season);

struct SeasonClosed {
    std::string folder;                    // the season's folder, as seasonFolderName gives it
    std::vector<std::string> moved;        // the files moved into it, by their names
    bool movedPrints = false;              // the printed files' folder moved in too
    int teams = 0;                         // teams that begin the new season
    int players = 0;                       // players on their rosters
    std::vector<RuntimeError> afterCommit; // failures after the commit point
};

// Closes the season of the league list `listName` as `season`. `printsFolder` is the printed
// files' folder by its name in the league's folder ("prints"), or empty when prints go
// elsewhere; it moves only when it is there. Refused with RuntimeError, nothing written: a
// name that is not a season name (52), a season of that name (58), a change left unfinished
// in the folder (70), another copy holding the lock (70), a league list or a team file that
// does not read.
SeasonClosed closeSeason(Files& files, std::string_view listName, std::string_view season,
                         std::string_view printsFolder);

// Finishes (the intent is on the disk and reads) or undoes (it is not) a close-season that a
// copy killed or a failing disk left in the folder of `listName`. Returns what was done,
// nothing when nothing was left; a step that fails raises its RuntimeError.
std::optional<std::string> finishSeasonClose(Files& files, std::string_view listName);

// The files a close-season cut short left in the folder, by their names there.
std::vector<std::string> seasonCloseLeftovers(Files& files, std::string_view listName);

// The closed seasons of the league, in the order of their names: each folder of seasons/
// with a league list in it.
std::vector<std::string> closedSeasons(Files& files, std::string_view listName);

} // namespace il::domain

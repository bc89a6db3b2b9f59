#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "services/Errors.h"

namespace il {
class Files;
class TeamFileImage;
} // namespace il

namespace il::domain {

// Players taken from a spreadsheet into a team's roster, through the rules of the player's
// fields that the player form takes too (PlayerFieldRules.h): a last name of 1 to 17
// characters that does not end the roster, a first name of at most 12 and a middle name of at
// most 7, each of characters the team file keeps (the UTF-8 of the file turned into the team
// file's character set, so that an é typed into the form and one in the file are the same), a
// uniform number 0 to 98 that no other player has, a position code 0 to 9, bats L, R or S and
// throws L or R (R when the column is left out), and room on the roster.
//
// The CSV's header row names its columns in any order, in any case: last, first, number,
// position, and optionally middle, bats, throws; other columns are ignored (so an export
// reads back). All or nothing: any bad line leaves the image as it was.
struct ImportProblem {
    int line; // of the CSV file, from 1; 0 for the file as a whole
    std::string reason;
};

// The longest CSV file an import takes: room for the export of a whole league of 99 teams of
// 80 players (some 1 MB); a file of any other size is no roster (and /dev/zero is refused
// unread).
inline constexpr std::size_t MaxImportBytes = std::size_t{4} << 20;

// Adds the players of `csv` to `image` (its roster sorted and rewritten, each player's block
// written after the highest block in use). Returns the problems found; the image changes only
// when there are none. `added` receives the number of players added. A CSV longer than
// MaxImportBytes is refused whole.
std::vector<ImportProblem> importRoster(TeamFileImage& image, std::string_view csv,
                                        int* added = nullptr);

// The outcome of an import into a team of the league: the CSV's problems (none: the players
// were added), and how many players were added.
struct LeagueImport {
    std::vector<ImportProblem> problems;
    int added = 0;
    // The failures after a new team's commit point (its file in place): the team is made, and
    // the next start puts its name in the list if that was left undone.
    std::vector<RuntimeError> afterCommit;
};

// Adds the players of `csv` to the team `team` (as the league team list `listName` holds it,
// or for `newTeam` as it is to be added) in the folder of `files`. With `newTeam` the team is
// added to the list with a new team file named after it. Every check is made before anything
// is written, all under the folder's lock: the list can take the name (RuntimeError 52 for a
// name it cannot hold, such as its end marker "END"; 9 when it is full), no file of the new
// team's name is there (70), every line of the CSV passes (the problems returned). A refusal
// leaves every file as it was: no team file is made for a team the list cannot take. A new
// team's file and its name in the list go in as one recoverable change (TeamFileChange).
LeagueImport importIntoLeague(Files& files, const std::string& listName, const std::string& team,
                              bool newTeam, std::string_view csv);

} // namespace il::domain

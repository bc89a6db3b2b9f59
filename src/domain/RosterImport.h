#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il {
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

// Adds the players of `csv` to `image` (its roster sorted and rewritten, each player's block
// written after the highest block in use). Returns the problems found; the image changes only
// when there are none. `added` receives the number of players added.
std::vector<ImportProblem> importRoster(TeamFileImage& image, std::string_view csv,
                                        int* added = nullptr);

} // namespace il::domain

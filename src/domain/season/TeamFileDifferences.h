#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il::domain {

// What putting the team file `to` in place of `from` changes, for the person about to do it
// (a restore, a rebuild): one line a player, in the roster order of `from` and then the
// players only `to` holds.
//
//   "ADAMS AL #1: AtBats 34 -> 30, Hits 11 -> 9, AvgText 324 -> 300"
//   "AARON HANK #97: taken off the roster"
//   "BELLAMY CALVIN #60: put on the roster"
//
// Players are told by last name, first name and number (namesakes paired in their order),
// and a player renamed or renumbered by the block his records keep;
// every field of the roster entry and the five block records is compared as its text stands,
// but for the block's place and the player form's two kept answers. No line when nothing of
// a player changes. Fields of the other records are named by kind: "vs right AtBats",
// "vs left Hits", "pitching Games", "roster AvgText". RuntimeError 63 for a damaged file.
std::vector<std::string> teamFileDifferences(std::string_view from, std::string_view to,
                                             std::string_view fileName);

} // namespace il::domain

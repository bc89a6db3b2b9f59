#pragma once

#include <string>
#include <vector>

#include "data/TeamRecords.h"
#include "programs/entry/StatGrid.h"

namespace il::entry {

// What stands for a blank first name in front of the last name: two blanks in the batter
// entry, nothing in the pitcher entry.
enum class BlankInitial { TwoBlanks, Nothing };

// The first character of the first name and ".", or the blank form.
std::string initialText(const RosterEntry& entry, BlankInitial blank);

// The grid's rows for the roster, at most 80.
std::vector<GridPlayer> gridPlayers(const std::vector<RosterEntry>& roster, BlankInitial blank);

} // namespace il::entry

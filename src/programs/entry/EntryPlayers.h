#pragma once

#include <vector>

#include "programs/entry/StatGrid.h"

namespace il {
struct GameState;
}

namespace il::entry {

// What stands for a blank first name in front of the last name: two blanks in the batter
// entry, nothing in the pitcher entry.
enum class BlankInitial { TwoBlanks, Nothing };

// The grid's rows: the players of the game's slots 1 to RosterCount (at most 80), each as
// RosterNames holds him, his initial and "." (or the blank form) and his last name. The
// slots after the first `rosterPlayers` hold players kept for their lines who are no longer on
// the roster as they were: their rows end with the number the game knows them by ("C.Bellamy
// #60"), so that a renumbered player's old row can be told from his row on the roster.
std::vector<GridPlayer> gridPlayers(const GameState& game, BlankInitial blank, int rosterPlayers);

} // namespace il::entry

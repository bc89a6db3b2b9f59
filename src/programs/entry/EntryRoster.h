#pragma once

#include <string_view>
#include <vector>

#include "data/TeamRecords.h"

namespace il {
class Files;
struct GameState;
} // namespace il

namespace il::entry {

// The players of the team file, from record 1 up to the end marker (at most 80; nothing past
// record 81 is read). The file is closed again before this returns. A missing or damaged file
// raises RuntimeError.
std::vector<RosterEntry> readEntryRoster(Files& files, std::string_view teamFileName);

// Reads the roster of the game's team file and makes the game's lines follow their players
// onto it (domain::followRoster): afterwards slot n of the game is the grid's row n. Returns
// how many of the game's slots are the team file's players; the slots after them, up to
// RosterCount, hold the players kept for their lines (gone, renamed or renumbered). A
// RuntimeError leaves the game as it was.
int followEntryRoster(Files& files, GameState& game);

} // namespace il::entry

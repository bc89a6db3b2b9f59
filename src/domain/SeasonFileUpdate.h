#pragma once

#include <string>

namespace il {
class Files;
struct GameState;
} // namespace il

namespace il::domain {

// Adds the game held in `game` into the team file named by its TeamFileName, all or nothing:
// the new file is worked out whole in memory (addGameToSeason), the old one is kept beside it
// under its backup name (teamBackupName), and the new one is written aside, flushed and
// renamed over the old one. Only then are SeasonUpdated set and RosterCount counted.
//
// The game's lines first follow their players onto the file's roster (followRoster): a game
// holding lines of players the roster no longer has (or cannot tell apart) is refused with
// PlayersNotOnRoster, nothing written and the game state untouched.
//
// A failure anywhere raises its RuntimeError with the team file as it was and the game state
// untouched, so that the update can be tried again; at worst the backup has been refreshed
// with the unchanged file.
//
// The game is also appended to the journal beside the team file (dated `date`, YYYY-MM-DD),
// in the same step: the journal is put back when the team file cannot be written.
void addGameToTeamFile(Files& files, GameState& game, const std::string& date = {});

} // namespace il::domain

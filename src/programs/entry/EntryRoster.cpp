/*
 * Reads the team file's players and lines the game's slots up with them.
 */
#include "programs/entry/EntryRoster.h"

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/game/GameRoster.h"

namespace il::entry {

std::vector<RosterEntry> readEntryRoster(Files& files, std::string_view teamFileName) {
    TeamFile team = TeamFile::open(files, teamFileName);
    std::vector<RosterEntry> roster = team.roster();
    team.close();
    return roster;
}

int followEntryRoster(Files& files, GameState& game) {
    const std::vector<RosterEntry> roster = readEntryRoster(files, game.TeamFileName);
    // RosterCount must be read after this call: with 25 slots then in use and 2 players kept, 23
    // come from the team file.
    const std::size_t kept = domain::followRoster(game, roster).size();
    return static_cast<int>(game.RosterCount) - static_cast<int>(kept);
}

} // namespace il::entry

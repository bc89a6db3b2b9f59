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

void followEntryRoster(Files& files, GameState& game) {
    domain::followRoster(game, readEntryRoster(files, game.TeamFileName));
}

} // namespace il::entry

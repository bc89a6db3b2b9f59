#include "programs/season/SeasonFileUpdate.h"

#include <string>

#include "data/GameState.h"
#include "data/TeamFileName.h"
#include "programs/season/SeasonAddition.h"
#include "services/Files.h"

namespace il {

void addGameToTeamFile(Files& files, GameState& game) {
    const std::string before = files.readWhole(game.TeamFileName);
    SeasonAddition added = addGameToSeason(before, game, game.TeamFileName);
    files.replaceWhole(teamBackupName(game.TeamFileName), before);
    files.replaceWhole(game.TeamFileName, added.teamFile);
    game.RosterCount = static_cast<float>(added.rosterCount);
    game.SeasonUpdated = True;
}

} // namespace il

#include "domain/SeasonFileUpdate.h"

#include <string>

#include "data/GameState.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/SeasonAddition.h"
#include "domain/SeasonJournal.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

void addGameToTeamFile(Files& files, GameState& game, const std::string& date) {
    // No other copy of the system writes the team file, its backup or its journal from this
    // read to the last rename, so the game is added to the file as it is on the disk.
    auto held = files.lock(game.TeamFileName);
    const std::string before = files.readWhole(game.TeamFileName, TeamFileImage::MaxFileBytes);
    SeasonAddition added = addGameToSeason(before, game, game.TeamFileName);
    JournalGame entry = journalGame(
        game,
        TeamFileImage::fromBytes(std::string(game.TeamFileName), std::string(before)).roster(),
        date);
    commitSeasonGame(files, game.TeamFileName, before, added.teamFile, std::move(entry));
    game.RosterCount = static_cast<float>(added.rosterCount);
    game.SeasonUpdated = True;
}

} // namespace il::domain

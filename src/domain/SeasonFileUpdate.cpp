#include "domain/SeasonFileUpdate.h"

#include <string>
#include <utility>
#include <vector>

#include "data/GameState.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/GameRoster.h"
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
    const std::vector<RosterEntry> roster =
        TeamFileImage::fromBytes(std::string(game.TeamFileName), std::string(before)).roster();
    // Each line goes to the player it was typed for, wherever the roster holds him now.
    GameState matched = game;
    std::vector<std::string> notOnRoster = followRoster(matched, roster);
    if (!notOnRoster.empty()) {
        throw PlayersNotOnRoster(std::move(notOnRoster));
    }
    SeasonAddition added = addGameToSeason(before, matched, game.TeamFileName);
    JournalGame entry = journalGame(matched, roster, date);
    commitSeasonGame(files, game.TeamFileName, before, added.teamFile, std::move(entry));
    game = std::move(matched);
    game.RosterCount = static_cast<float>(added.rosterCount);
    game.SeasonUpdated = True;
}

} // namespace il::domain

/*
 * Reads the team file once, works out the new bytes and the journal entry from that one reading,
 * then commits both together and marks the game as added.
 */
#include "programs/season/SeasonFileUpdate.h"

#include <string>

#include "data/GameState.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "programs/season/SeasonAddition.h"
#include "programs/season/SeasonJournal.h"
#include "services/Files.h"

namespace il {

void addGameToTeamFile(Files& files, GameState& game, const std::string& date) {
    const std::string before = files.readWhole(game.TeamFileName);
    SeasonAddition added = addGameToSeason(before, game, game.TeamFileName);
    JournalGame entry = journalGame(
        game,
        TeamFileImage::fromBytes(std::string(game.TeamFileName), std::string(before)).roster(),
        date);
    commitSeasonGame(files, game.TeamFileName, before, added.teamFile, std::move(entry));
    // Reached only when the commit did not throw, so a failed update leaves the game unmarked.
    game.RosterCount = static_cast<float>(added.rosterCount);
    game.SeasonUpdated = True;
}

} // namespace il

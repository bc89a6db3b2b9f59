/*
 * Builds the journal line for one game, either from digests the caller already holds or while
 * adding the game to a team file's bytes. addGameWithLine changes the bytes first and hands the
 * digests from before and after to seasonUpdateLine, which touches no team file and only fills in
 * the record.
 */
#include "domain/season/SeasonUpdateStep.h"

#include <utility>

#include "data/GameState.h"
#include "data/TeamFiles.h"
#include "data/TeamRecords.h"
#include "domain/season/SeasonAddition.h"

namespace il::domain {

JournalRecord seasonUpdateLine(const GameState& game, const std::vector<RosterEntry>& roster,
                               const std::string& date, const GameLineNotes& notes, bool fromZero,
                               const TeamFiles& names,
                               std::pair<std::string, std::string> digests) {
    JournalRecord line;
    line.game = journalGame(game, roster, date);
    line.game->fromZero = fromZero;
    line.game->inningsUnknown = notes.inningsUnknown;
    line.team = names.base;
    line.previousDigest = std::move(digests.first);
    line.totalsDigest = std::move(digests.second);
    return line;
}

JournalRecord addGameWithLine(std::string& teamFile, const std::vector<int>& blocks,
                              std::string beforeDigest, const GameState& game,
                              const std::vector<RosterEntry>& roster, const TeamFiles& names,
                              const std::string& date, const GameLineNotes& notes) {
    // Asked before the game is added, since afterwards the game's own counts could make the season
    // look started; the second digest is taken after the addition.
    const bool fromZero = seasonCountsAreZero(teamFile, blocks);
    addGameToSeason(teamFile, blocks, game);
    return seasonUpdateLine(game, roster, date, notes, fromZero, names,
                            {std::move(beforeDigest), totalsDigest(teamFile)});
}

} // namespace il::domain

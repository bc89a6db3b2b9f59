#include "domain/season/SeasonUpdateStep.h"

#include <utility>

#include "data/GameState.h"
#include "data/TeamFileImage.h"
#include "data/TeamFiles.h"
#include "data/TeamRecords.h"

namespace il::domain {

SeasonUpdateStep seasonUpdateStep(std::string_view before, std::string beforeDigest,
                                  const GameState& game, const std::vector<RosterEntry>& roster,
                                  const TeamFiles& names, const std::string& date,
                                  const GameLineNotes& notes) {
    TeamFileImage image = TeamFileImage::fromBytes(names.teamFile, std::string(before));
    const std::vector<int> blocks = image.rosterBlocks();
    JournalRecord line =
        addGameWithLine(image, blocks, std::move(beforeDigest), game, roster, names, date, notes);
    return {{image.bytes(), static_cast<int>(blocks.size())}, std::move(line)};
}

JournalRecord addGameWithLine(TeamFileImage& image, const std::vector<int>& blocks,
                              std::string beforeDigest, const GameState& game,
                              const std::vector<RosterEntry>& roster, const TeamFiles& names,
                              const std::string& date, const GameLineNotes& notes) {
    JournalRecord line;
    line.game = journalGame(game, roster, date);
    line.game->fromZero = seasonCountsAreZero(image, blocks);
    line.game->inningsUnknown = notes.inningsUnknown;
    addGameToSeason(image, blocks, game);
    line.team = names.base;
    line.previousDigest = std::move(beforeDigest);
    line.totalsDigest = totalsDigest(image.bytes());
    return line;
}

} // namespace il::domain

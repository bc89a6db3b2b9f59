#include "domain/season/SeasonUpdateStep.h"

#include <utility>

#include "data/GameState.h"
#include "data/TeamFiles.h"
#include "data/TeamRecords.h"

namespace il::domain {

SeasonUpdateStep seasonUpdateStep(std::string_view before, std::string beforeDigest,
                                  const GameState& game, const std::vector<RosterEntry>& roster,
                                  const TeamFiles& names, const std::string& date,
                                  const GameLineNotes& notes) {
    SeasonUpdateStep step;
    step.added = addGameToSeason(before, game, names.teamFile);
    step.line.game = journalGame(game, roster, date);
    step.line.game->fromZero = seasonCountsAreZero(before, names.teamFile);
    step.line.game->inningsUnknown = notes.inningsUnknown;
    step.line.team = names.base;
    step.line.previousDigest = std::move(beforeDigest);
    step.line.totalsDigest = totalsDigest(step.added.teamFile);
    return step;
}

} // namespace il::domain

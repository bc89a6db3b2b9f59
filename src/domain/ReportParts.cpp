/*
 * Prepares a game for the reports by limiting its innings count and copying in the roster's names.
 */
#include "domain/ReportParts.h"

#include "data/GameState.h"
#include "data/TeamFile.h"

namespace il::domain::report {

domain::Inning playedInnings(const GameState& game) {
    return static_cast<domain::Inning>(std::clamp<int>(game.GameInnings, 0, GameState::Innings));
}

void takeRosterNames(const TeamFile& team, GameState& game) {
    const auto& roster = team.roster();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        // The first entry, roster[0], goes to RosterNames[1], since index 0 is unused.
        game.RosterNames[i + 1] = rosterName(roster[i]);
    }
    game.RosterCount = static_cast<float>(roster.size());
}

} // namespace il::domain::report

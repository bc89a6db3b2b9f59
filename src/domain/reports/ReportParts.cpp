#include "domain/reports/ReportParts.h"

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/game/GameRoster.h"

namespace il::domain::report {

domain::Inning playedInnings(const GameState& game) {
    return static_cast<domain::Inning>(std::clamp<int>(game.GameInnings, 0, GameState::Innings));
}

std::string runTitle(std::string_view report, const GameState& game) {
    // As the journal's game list says it: "vs" the opponent at home, "at" him away.
    const char* place = game.HomeOrVisitor == 1 ? " vs " : " at ";
    return std::string(report) + " " + game.TeamName + place + game.OpponentName;
}

void followTeamRoster(const TeamFile& team, GameState& game) {
    domain::followRoster(game, team.roster());
}

} // namespace il::domain::report

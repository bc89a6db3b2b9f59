#include "domain/reports/ReportParts.h"

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/game/GameRoster.h"

namespace il::domain::report {

domain::Inning playedInnings(const GameState& game) {
    return static_cast<domain::Inning>(std::clamp<int>(game.GameInnings, 0, GameState::Innings));
}

std::string runTitle(std::string_view report, const GameState& game) {
    return std::string(report) + " " + game.TeamName + " vs " + game.OpponentName;
}

void followTeamRoster(const TeamFile& team, GameState& game) {
    domain::followRoster(game, team.roster());
}

} // namespace il::domain::report

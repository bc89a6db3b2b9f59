/*
 * Resets the per-game arrays in place, index 0 included, while the team's names, the roster and
 * the single-value settings keep their contents.
 */
#include "data/GameState.h"

namespace il {

void GameState::clearGameArrays() {
    BatterTotals.fill(0);
    for (auto& row : BatterGame) {
        row.fill(0);
    }
    PitcherInnings.fill(0);
    for (auto& row : PitcherGame) {
        row.fill(0);
    }
    PitcherTotals.fill(0);
    for (auto& row : LineScore) {
        row.fill(0);
    }
    LineTotals.fill(0);
    Scorers.fill(std::string());
    Umpires.fill(std::string());
}

} // namespace il

#pragma once

namespace il {
struct Services;
struct GameState;
} // namespace il

namespace il::teamupdate {

// The line score grid of the team update screen, for a game of GameInnings (1 to 40)
// innings: drawn from the game state in rows 16 to 24, then edited until Esc. Every number
// confirmed with Enter is stored in LineScore at once, with LineTotals recomputed and
// TeamUpdated set.
void editLineScore(Services& sv, GameState& game);

} // namespace il::teamupdate

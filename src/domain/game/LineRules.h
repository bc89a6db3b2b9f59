#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/Innings.h"

namespace il::domain {

// The rules the entry screens keep while a game is typed, for a game that arrives whole (a
// file of box scores): what the grids would not let stand. The screens correct a line as it is
// typed (a hit above the at bats is set back to 0, with its message); a line that comes whole
// is refused with the same message instead, since nobody is there to type it again.
//
// Each rule names the message the screens show for it, as they show it, trimmed, or a message
// of its own where the screens make the line impossible to type (a third digit, a 2 in G).

using BattingLine = std::array<int, GameState::BatterColumns + 1>;
using PitchingLine = std::array<int, GameState::PitcherColumns + 1>;

// The batter entry's limits and checks of one line, in the screens' order: every figure two
// digits at most, G and GWB 0 or 1, then "HITS LARGER THAN AT BATS", "AB, H, 2B, 3B & HR
// RESET TO 0" (a hit below a double, triple or home run), "2B, 3B, HR LARGER THAN HITS".
std::vector<std::string> batterLineProblems(const BattingLine& line);

// The pitcher entry's limits and checks of one line: G to S 0 or 1, the other figures two
// digits at most, the innings at most 99 whole and 0 to 2 outs, then "EARNED RUNS LARGER THAN
// RUNS", "NUMBER OR WINS EQUALS LOSSES", "NUMBER OR WINS EQUALS SAVES", "NUMBER OR LOSSES
// EQUALS SAVES".
std::vector<std::string> pitcherLineProblems(const PitchingLine& line, Innings innings);

// The checks across the players of one game: "ONLY 1 GAME WINNING RBI PER GAME", and one
// pitcher at most with GS, CG, SHO, W, L and S each.
std::vector<std::string> gameLineProblems(const std::vector<BattingLine>& batting,
                                          const std::vector<PitchingLine>& pitching);

// The team update's limits of the line score: 1 to 40 innings, a standard game of 1 to 9,
// each number two digits at most; `rows` by LineRow (index 0 unused), innings 1..`innings`.
std::vector<std::string>
lineScoreProblems(int innings, int standardInnings,
                  const std::array<std::vector<int>, GameState::LineRows + 1>& rows);

} // namespace il::domain

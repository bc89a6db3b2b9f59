#pragma once

#include <vector>

#include "domain/journal/GameJournal.h"

namespace il::domain {

// The rules a game read back from the journal is held to, whichever reader reads its line
// (the general one over Json values, or QuickJournalLine's over the form the journal writes).
// Each check throws std::runtime_error saying what breaks it.

// A count of a game is never below none, and one the game state holds in a cell of the
// entry screens (a player's line, a team total) has at most two digits: a hand-edited line
// beyond them would be added into totals that a check then refuses, or print run together.
inline constexpr int MostInACell = 99;
inline constexpr int MostInAField = 9999;
// Outs of innings pitched: at most the 99.2 innings an innings cell holds.
inline constexpr int MostInningsOuts = MostInACell * 3 + 2;

// Two lines of one player (the same names and number) would be matched to two players of
// the roster, and one of them then reported gone.
void checkOneLineAPlayer(const std::vector<JournalLine>& lines);

// The game's team totals (`teamTotalsKept`) as the entry screens keep them: each column's sum
// over the players' lines, at most 99; the team's games either its one game or the sum (the
// sample season's); the pitchers' innings slot not summed (it holds the team's innings).
void checkTeamTotals(const JournalGame& game);

// Innings pitched as the game state holds them (6.2) from the outs the journal keeps (20).
double inningsOfOuts(int outs);

} // namespace il::domain

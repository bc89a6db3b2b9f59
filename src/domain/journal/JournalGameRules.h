#pragma once

#include <vector>

#include "domain/journal/GameJournal.h"

namespace il::domain {

// What a journal line's game is held to when it is read, by every reader of the journal's
// lines (GameJournal's, and the quick one of JournalLineText), each failure a
// std::runtime_error saying why.

// A count of a game is never below none, and one the game state holds in a cell of the
// entry screens (a player's line, a team total) has at most two digits: a hand-edited line
// beyond them would be added into totals that a check then refuses, or print run together.
// The game's own figures (its options, innings, line totals) have at most four.
inline constexpr int MostInACell = 99;
inline constexpr int MostInAField = 9999;
// Outs of innings pitched: at most the 99.2 innings an innings cell holds.
inline constexpr int MostOutsInACell = MostInACell * 3 + 2;

// Innings kept as outs so that the text form survives exactly: 6.2 is 20 outs.
int inningsOuts(double innings);
double inningsOfOuts(int outs);

// Two lines of one player (the same names and number) would be matched to two players of
// the roster, and one of them then reported gone.
void checkOneLineAPlayer(const std::vector<JournalLine>& lines);

// The team totals a line keeps (teamTotalsKept) as the entry screens keep them: each column's
// sum over the players' lines, at most 99; the team's games either its one game or the sum (the
// sample season's); the innings slot of the pitchers' totals holds the team's whole innings (0
// in lines written before it did), and is not a sum.
void checkTeamTotals(const JournalGame& game);

} // namespace il::domain

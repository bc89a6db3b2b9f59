#pragma once

#include <string>
#include <string_view>

namespace il {

// Innings pitched, the one form every count of innings is worked in: whole innings and the
// outs of an unfinished one (6.2 is six innings and two outs). The files and screens hold them
// in other forms, each converted here at its edge: the team file's text ("  6.2"), the game
// state's 4-byte number (6.2, the outs as its tenths), the journal's outs (20) and the
// exports' notation ("6.2").
struct Innings {
    int whole = 0;
    int outs = 0;

    friend bool operator==(const Innings&, const Innings&) = default;
};

// --- Reading -------------------------------------------------------------------------------

// Whole innings = the integer part of the value; outs = ten times the rest, rounded. A value
// beyond the int range raises RuntimeError 6 (overflow).
Innings readInnings(std::string_view text);
// The same split of a value held as a number (the game state's PitcherInnings: 5.2).
Innings inningsOf(double value);
// A count of outs as innings: every three outs one inning (20 outs are 6.2).
Innings inningsFromOuts(long outs);

// --- Arithmetic ----------------------------------------------------------------------------

// Two counts of innings added in outs: every three outs carry one inning (6.2 + 2.2 = 9.1).
// A negative count takes innings away, borrowing three outs for an inning (9.1 - 2.2 = 6.2);
// the result is never below none.
Innings addInnings(Innings a, Innings b);
// The count in outs: 6.2 is 20.
long outsOf(Innings innings);
// The true number of innings, the outs as thirds (6.2 is 6 2/3), in single precision as the
// figures over innings take it.
float trueInnings(Innings innings);

// --- Writing -------------------------------------------------------------------------------

// The number the game state keeps: the whole innings and the outs as tenths (6.2); stored in
// its 4-byte fields as this value rounded to single precision.
double inningsNumber(Innings innings);

// The season update's text for innings pitched: 6.2, .10, 12.1, 123.2, 100.0; 00.0 for none.
// At most the five characters of the InningsText field: from 1000 innings on the leftmost
// five are kept (1234.2 is 1234.), which still read as the whole innings.
std::string inningsText(Innings innings);

// The innings notation of the exports and the site: whole innings, a point and the outs: 6.2,
// 0.1, 123.0, and 0.0 for none (the team file keeps none as "00.0" and one out as ".1").
std::string inningsNotation(Innings innings);

} // namespace il

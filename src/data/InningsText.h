#pragma once

#include <string>
#include <string_view>

namespace il {

// Innings pitched as the files and screens write them: whole innings, a point and one digit
// counting the outs of an unfinished inning (6.2 is six innings and two outs).
struct Innings {
    int whole = 0;
    int outs = 0;

    friend bool operator==(const Innings&, const Innings&) = default;
};

// Whole innings = the integer part of the value; outs = ten times the rest, rounded. A value
// beyond the int range raises RuntimeError 6 (overflow).
Innings readInnings(std::string_view text);
// The same split of a value held as a number (the game state's PitcherInnings: 5.2).
Innings inningsOf(double value);

// Two counts of innings added in outs: every three outs carry one inning (6.2 + 2.2 = 9.1).
// A negative count takes innings away, borrowing three outs for an inning (9.1 - 2.2 = 6.2);
// the result is never below none.
Innings addInnings(Innings a, Innings b);

// The season update's text for innings pitched: 6.2, .10, 12.1, 123.2, 100.0; 00.0 for none.
// At most the five characters of the InningsText field: from 1000 innings on the leftmost
// five are kept (1234.2 is 1234.), which still read as the whole innings.
std::string inningsText(Innings innings);

} // namespace il

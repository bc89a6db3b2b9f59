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

// The season update's text for innings pitched: 6.2, .10, 12.1, 123.2, 100.0; 00.0 for none.
std::string inningsText(Innings innings);

} // namespace il

#pragma once

#include <string>

#include "data/Innings.h"

namespace il::site {

// The one style every page shows its figures in, as the box scores and standings of the
// reference sites do: averages and percentages without the nought before the point (".244",
// ".600", "1.000"), a figure that cannot be worked out as "-".

// Thousandths as an average: 244 is ".244", 1000 "1.000".
std::string thousandthsShown(int thousandths);

// W / (W + L) in thousandths, worked in whole numbers so that the text does not depend on
// rounding a double: 3 and 2 are ".600"; ".000" without decisions.
std::string percentageShown(long won, long lost);

// The ERA as the team data base keeps it (`eraText`, cut to four characters, not rounded),
// with the nought before a point ("0.500"); "-" without an out pitched, where no figure can be
// worked out (the team file keeps "0.00" there, whatever the runs).
std::string eraShown(const std::string& eraText, Innings innings);

// The same ERA rounded to the places the cut text shows, when that differs from the cut text
// ("3.86" for a cut "3.85" of 3.857); empty when they agree or there is no figure.
std::string eraRoundedWhereItDiffers(const std::string& eraText, int earnedRuns, int eraInnings,
                                     Innings innings);

// A won-lost record: "12-8", and "12-8-1" with ties.
std::string recordShown(int won, int lost, int tied = 0);

} // namespace il::site

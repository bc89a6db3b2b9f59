#pragma once

#include <string>

#include "data/InningsText.h"

namespace il {

// The derived texts the season update stores with a player's totals.

// A batting average in thousandths, right-aligned in four characters (" 333", "1000").
std::string averageText(int thousandths);
// H / AB in thousandths, rounded; 0 without at bats or without hits.
int battingAverage(int hits, int atBats);

// The winning percentage W / (W + L) in per cent, rounded, as three digits: "067", "100";
// "000" without wins.
std::string pctText(int wins, int losses);

// The earned-run average over `innings`, (standardInnings x ER) / innings, cut to four
// characters: 3.85, .500, 12.5, 27.0; "0.00" without innings pitched. An average of 100 or
// more is written as its whole part (324), at most 9999, so that it still reads as 100 or more.
std::string eraText(int standardInnings, int earnedRuns, Innings innings);

} // namespace il

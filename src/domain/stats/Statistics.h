#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Innings.h"

namespace il::domain {

// The figures derived from a player's or a team's counts, each worked out by one function
// here, and the texts they are kept and shown in. Every figure is worked out in single
// precision, as the old run-time worked them: each quotient is a single, a thousandths figure
// is the quotient times 1000 rounded to the nearest (a value exactly halfway to the even
// neighbour). Averages are thousandths (a .333 average is 333), the winning percentage is per
// cent, the ERA runs per standard game. No quotient is taken over a divisor that is not above
// zero: the figure is then 0. Sums and products are taken wider than 16 bits, so that no sum
// of four-digit counts overflows.

// --- The figures ---------------------------------------------------------------------------

// AVG: H / AB; 0 without at bats or without hits.
int battingAverage(long hits, long atBats);
// OBP: (TBB + H) / (SF + AB + TBB).
int onBasePercentage(long hits, long walks, long atBats, long sacrificeFlies);
// The bases of the hits: a single one, a double two, a triple three, a home run four.
long totalBases(long hits, long doubles, long triples, long homeRuns);
// SLG: total bases / AB.
int sluggingAverage(long totalBases, long atBats);
// FA: (A + PO) / (A + PO + ERR); 0 without chances.
int fieldingAverage(long errors, long putOuts, long assists);
// ERA: ER x ERAI / innings, the product and quotient in double precision and the result kept
// single (a quotient of singles comes out the same as single division would give it); 0 when
// the innings are not above zero. ERAI is the number of innings of a standard game.
float earnedRunAverage(double earnedRuns, double eraInnings, float innings);
// PCT: W / (W + L) x 100; 0 without decisions.
float winningPercentage(long wins, long losses);

// --- Innings as a number -------------------------------------------------------------------

// The player form's innings from an IP text: whole innings, plus 0.33 for one out (".1") and
// 0.67 for two (".2"), as the form shows its ERA over them (the season update takes the true
// innings, data/Innings.h). Empty when the digit after the point is not 0, 1 or 2.
std::optional<float> inningsValue(std::string_view text);

// --- The texts the team file keeps ---------------------------------------------------------

// AVG as the roster entry and the batting line keep it: right-aligned in four characters
// (" 333", "   0", "1000").
std::string averageText(int thousandths);
// PCT as the season update keeps it: W / (W + L) in per cent, rounded, as three digits ("067",
// "100"); "000" without wins.
std::string pctText(int wins, int losses);
// PCT as the player form keeps it: the first four characters of its decimal text (66.6, 100,
// 0).
std::string percentageText(float pct);
// ERA as the season update keeps it, over true innings, (standardInnings x ER) / innings cut
// to four characters: 3.85, .500, 12.5, 27.0; "0.00" without innings pitched. An average of
// 100 or more is written as its whole part (324), at most 9999, so that it still reads as 100
// or more.
std::string eraText(int standardInnings, int earnedRuns, Innings innings);
// A figure's plain decimal text without the blank before it, as the player form keeps its
// ERA (the record field keeps the first four characters): 66.66667, 4.047976, .5, 100.
std::string decimalText(float value);

// --- The forms they are shown in -----------------------------------------------------------

// The player form's mask for an ERA: "###.#" from 100 on, "##.##" below.
std::string_view eraMask(float era);
// The team report's mask for the team ERA or PCT, by where the point stands in the number's
// text (with its sign blank): " .###", " #.##", " ##.#"; a whole PCT "  ###".
std::string_view teamFigureMask(float value, bool percentage);
// The game report's form of an average: ".000", ".005", ".045", ".333", "1000" (from 1000 to
// 2000); any other value ".000".
std::string averagePointText(int thousandths);
// An average as a decimal number for the exports: 333 is "0.333".
std::string averageDecimal(int thousandths);

} // namespace il::domain

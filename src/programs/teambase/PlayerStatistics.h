#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/SeasonTexts.h"
#include "programs/teambase/PlayerFields.h"

namespace il {

// The figures derived from a player's counts. Averages are thousandths (a .333 average is
// 333), the winning percentage is per cent, the ERA runs per standard game. Counts are taken
// as the integer values of their fields; sums and products are 32-bit, so that no 16-bit
// product of four-digit counts overflows, and no quotient is taken over a divisor that is not
// above zero.

struct BattingFigures {
    int avg = 0;
    int obp = 0;
    int slg = 0;
    int fa = 0;
};

// Why a batting block's figures could not be computed; the figures then stay as they were.
enum class BattingCheck { Ok, AtBatsBelowHits, ExtraBasesAboveHits };

// AVG, OBP, SLG and FA of batting block `offset` (0 for the season line, 15 and 30 for the
// split lines), with the fielding counts of the header. On success the block's AVG text is
// set to the new average; on a refusal nothing changes.
BattingCheck computeBattingFigures(PlayerFields& fields, int offset, BattingFigures& figures);

// FA from the fielding counts: (A + PO) / (A + PO + ERR), 0 without chances.
int fieldingAverage(int errors, int putOuts, int assists);

// A number's plain decimal text without the blank before it: 66.66667, 4.047976, .5, 100.
std::string decimalText(float value);

// W / (W + L) x 100 in single precision; 0 without decisions.
float winningPercentage(int wins, int losses);
// The PCT field's text: the first four characters of the decimal text (66.6, 100, 0).
std::string percentageText(float pct);

// Innings pitched as a number from the IP text: whole innings, plus 0.33 for one out (".1")
// and 0.67 for two (".2"). Empty when the digit after the point is not 0, 1 or 2.
std::optional<float> inningsValue(std::string_view text);
// ER x ERAI / innings; 0 when innings is not above zero.
float earnedRunAverage(double earnedRuns, double eraInnings, float innings);
// The form's mask for an ERA: "###.#" from 100 on, "##.##" below.
std::string_view eraMask(float era);

// Adds one player's IP (as its value, 6.2 = six innings and two outs) to a total kept in the
// same notation, carrying every three outs into an inning: 6.2 + 5.2 = 12.1.
float addInnings(float total, float ip);

// Team totals of the team report, by field number as the report prints them: the counts
// added over the roster, the largest G and ERAI, and the derived team figures.
struct TeamTotals {
    static constexpr int TeamSlg = 80;
    static constexpr int TeamObp = 81;

    std::array<long, 82> n{};
    long errors = 0;
    float innings = 0; // innings-and-outs notation
    int eraInnings = 0;
    float era = 0;
    float pct = 0;

    // Adds a player's season batting counts (AB to SF) and keeps the largest G.
    void addBatting(const PlayerFields& fields);
    // Adds a player's pitching counts and IP.
    void addPitching(const PlayerFields& fields);
    // AVG, SLG and OBP of the team from the added counts.
    void finishBatting();
    // ERA and PCT of the team from the added counts.
    void finishPitching();
};

} // namespace il

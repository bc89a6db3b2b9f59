#pragma once

#include <array>

#include "domain/roster/PlayerFields.h"

namespace il::domain {

// The figures of a player's fields and of a team's, as the player form and the team reports
// take them: each through the statistics (Statistics.h), on the integer values of the fields.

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

// FA of the header's fielding counts.
int fieldingAverageOf(const PlayerFields& fields);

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

} // namespace il::domain

#pragma once

#include "data/Innings.h"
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

// Team totals of the team report: the counts added over the roster, the largest G and ERAI,
// and the derived team figures.
struct TeamTotals {
    // Batting: the season line's counts AB to SF added, G the largest.
    long games = 0;
    long atBats = 0;
    long runs = 0;
    long hits = 0;
    long doubles = 0;
    long triples = 0;
    long homeRuns = 0;
    long rbi = 0;
    long walks = 0;
    long strikeOuts = 0;
    long stolenBases = 0;
    long caughtStealing = 0;
    long sacrificeHits = 0;
    long sacrificeFlies = 0;
    // The team's AVG, OBP and SLG (finishBatting).
    long avg = 0;
    long obp = 0;
    long slg = 0;

    // Pitching: the counts added, ERAI the largest.
    long wins = 0;
    long losses = 0;
    long gamesStarted = 0;
    long completeGames = 0;
    long shutouts = 0;
    long saves = 0;
    long hitsAllowed = 0;
    long earnedRuns = 0;
    long pitchingWalks = 0;
    long pitchingStrikeOuts = 0;
    Innings innings;
    int eraInnings = 0;
    // The team's ERA and PCT (finishPitching).
    float era = 0;
    float pct = 0;

    // Fielding errors, added by the report over the lines it prints.
    long errors = 0;

    // Adds a player's season batting counts (AB to SF) and keeps the largest G.
    void addBatting(const PlayerFields& fields);
    // Adds a player's pitching counts and IP.
    void addPitching(const PlayerFields& fields);
    // AVG, SLG and OBP of the team from the added counts.
    void finishBatting();
    // ERA and PCT of the team from the added counts.
    void finishPitching();
};

// A team total beside the player field it adds up, so that the adding and the printing go by
// one list.
struct TotalOfField {
    int field;
    long TeamTotals::*total;
};

// The season batting counts AB to SF, in field order.
inline constexpr TotalOfField BattingCountTotals[] = {
    {field::AtBats, &TeamTotals::atBats},
    {field::Runs, &TeamTotals::runs},
    {field::Hits, &TeamTotals::hits},
    {field::Doubles, &TeamTotals::doubles},
    {field::Triples, &TeamTotals::triples},
    {field::HomeRuns, &TeamTotals::homeRuns},
    {field::Rbi, &TeamTotals::rbi},
    {field::TotalWalks, &TeamTotals::walks},
    {field::StrikeOuts, &TeamTotals::strikeOuts},
    {field::StolenBases, &TeamTotals::stolenBases},
    {field::CaughtStealing, &TeamTotals::caughtStealing},
    {field::SacrificeHits, &TeamTotals::sacrificeHits},
    {field::SacrificeFlies, &TeamTotals::sacrificeFlies},
};

// The pitching counts that are added, in field order (W, L, GS, CG, SHO, SV, H, ER, BB, SO).
inline constexpr TotalOfField PitchingCountTotals[] = {
    {field::Wins, &TeamTotals::wins},
    {field::Losses, &TeamTotals::losses},
    {field::GamesStarted, &TeamTotals::gamesStarted},
    {field::CompleteGames, &TeamTotals::completeGames},
    {field::Shutouts, &TeamTotals::shutouts},
    {field::Saves, &TeamTotals::saves},
    {field::HitsAllowed, &TeamTotals::hitsAllowed},
    {field::EarnedRuns, &TeamTotals::earnedRuns},
    {field::Walks, &TeamTotals::pitchingWalks},
    {field::PitchingStrikeOuts, &TeamTotals::pitchingStrikeOuts},
};

} // namespace il::domain

/*
 * Works out batting figures for one player from his field texts, and team totals by adding up
 * players. For totals, the add methods run once per player and the finish methods after the last,
 * since the averages come from the summed counts and not from the players' own averages.
 */
#include "domain/stats/PlayerFigures.h"

#include <algorithm>

#include "domain/stats/Statistics.h"
#include "services/NumberFormat.h"

namespace il::domain {

BattingCheck computeBattingFigures(PlayerFields& fields, int offset, BattingFigures& figures) {
    auto count = [&](int number) -> long { return fieldValue(fields, number + offset); };
    long atBats = count(field::AtBats);
    long hits = count(field::Hits);
    long doubles = count(field::Doubles);
    long triples = count(field::Triples);
    long homeRuns = count(field::HomeRuns);
    long walks = count(field::TotalWalks);
    long flies = count(field::SacrificeFlies);

    // Both checks come before the first write, so refused counts leave `fields` and `figures` as
    // they were.
    if (atBats < hits) {
        return BattingCheck::AtBatsBelowHits;
    }
    // What is left over is singles: 2 hits with 1 double and 2 home runs give -1 and are refused.
    if (hits - homeRuns - triples - doubles < 0) {
        return BattingCheck::ExtraBasesAboveHits;
    }
    figures.obp = onBasePercentage(hits, walks, atBats, flies);
    figures.slg = sluggingAverage(totalBases(hits, doubles, triples, homeRuns), atBats);
    figures.avg = battingAverage(hits, atBats);
    fields[field::Avg + static_cast<std::size_t>(offset)] = averageText(figures.avg);
    // Fielding is read without `offset`, so the same average results whichever set of batting
    // counts was asked for.
    figures.fa = fieldingAverageOf(fields);
    return BattingCheck::Ok;
}

int fieldingAverageOf(const PlayerFields& fields) {
    return fieldingAverage(fieldValue(fields, field::Errors), fieldValue(fields, field::PutOuts),
                           fieldValue(fields, field::Assists));
}

void TeamTotals::addBatting(const PlayerFields& fields) {
    for (const TotalOfField& t : BattingCountTotals) {
        this->*t.total += fieldValue(fields, t.field);
    }
    // A maximum, not a sum: players with 10 and 12 games make 12 team games.
    games = std::max(games, static_cast<long>(fieldValue(fields, field::Games)));
}

void TeamTotals::addPitching(const PlayerFields& fields) {
    for (const TotalOfField& t : PitchingCountTotals) {
        this->*t.total += fieldValue(fields, t.field);
    }
    double ip = fieldNumber(fields, field::Innings);
    if (ip > 0) {
        innings = addInnings(innings, inningsOf(static_cast<float>(ip)));
    }
}

void TeamTotals::finishBatting() {
    avg = battingAverage(hits, atBats);
    slg = sluggingAverage(totalBases(hits, doubles, triples, homeRuns), atBats);
    obp = onBasePercentage(hits, walks, atBats, sacrificeFlies);
}

// Needs eraInnings set beforehand; innings text that can't be read back counts as 0.
void TeamTotals::finishPitching() {
    // The player form's innings (thirds as .33 and .67) of the total's number.
    float played = inningsValue(numberText(static_cast<float>(inningsNumber(innings)))).value_or(0);
    era = earnedRunAverage(static_cast<double>(earnedRuns), eraInnings, played);
    pct = winningPercentage(wins, losses);
}

} // namespace il::domain

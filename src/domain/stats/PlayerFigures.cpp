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

    if (atBats < hits) {
        return BattingCheck::AtBatsBelowHits;
    }
    if (hits - homeRuns - triples - doubles < 0) {
        return BattingCheck::ExtraBasesAboveHits;
    }
    figures.obp = onBasePercentage(hits, walks, atBats, flies);
    figures.slg = sluggingAverage(totalBases(hits, doubles, triples, homeRuns), atBats);
    figures.avg = battingAverage(hits, atBats);
    fields[field::Avg + static_cast<std::size_t>(offset)] = averageText(figures.avg);
    figures.fa = fieldingAverageOf(fields);
    return BattingCheck::Ok;
}

int fieldingAverageOf(const PlayerFields& fields) {
    return fieldingAverage(fieldValue(fields, field::Errors), fieldValue(fields, field::PutOuts),
                           fieldValue(fields, field::Assists));
}

void TeamTotals::addBatting(const PlayerFields& fields) {
    for (int number = field::AtBats; number <= field::SacrificeFlies; ++number) {
        n[static_cast<std::size_t>(number)] += fieldValue(fields, number);
    }
    long& games = n[field::Games];
    games = std::max(games, static_cast<long>(fieldValue(fields, field::Games)));
}

void TeamTotals::addPitching(const PlayerFields& fields) {
    for (int number : {field::Wins, field::Losses, field::GamesStarted, field::CompleteGames,
                       field::Shutouts, field::Saves, field::HitsAllowed, field::EarnedRuns,
                       field::Walks, field::PitchingStrikeOuts}) {
        n[static_cast<std::size_t>(number)] += fieldValue(fields, number);
    }
    double ip = fieldNumber(fields, field::Innings);
    if (ip > 0) {
        innings = addInnings(innings, static_cast<float>(ip));
    }
}

void TeamTotals::finishBatting() {
    long atBats = n[field::AtBats];
    long hits = n[field::Hits];
    n[field::Avg] = battingAverage(hits, atBats);
    n[TeamSlg] = sluggingAverage(
        totalBases(hits, n[field::Doubles], n[field::Triples], n[field::HomeRuns]), atBats);
    n[TeamObp] = onBasePercentage(hits, n[field::TotalWalks], atBats, n[field::SacrificeFlies]);
}

void TeamTotals::finishPitching() {
    float played = inningsValue(numberText(innings)).value_or(0);
    era = earnedRunAverage(static_cast<double>(n[field::EarnedRuns]), eraInnings, played);
    pct = winningPercentage(n[field::Wins], n[field::Losses]);
}

} // namespace il::domain

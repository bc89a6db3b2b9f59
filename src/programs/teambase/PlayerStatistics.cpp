/*
 * Computes baseball averages and team totals from the counts in a player's fields. Batting figures
 * are whole thousandths made by one shared helper, and the divisions are guarded against a divisor
 * of zero. Innings occur in two notations: a total is kept as innings and outs (6.2), and
 * inningsValue turns it into a number (6.67) before anything is divided by it. TeamTotals is used
 * in two steps, first an add call per player and then one finish call, which derives the team's
 * figures from the sums.
 */
#include "programs/teambase/PlayerStatistics.h"

#include <algorithm>
#include <cmath>

#include "data/NumberReading.h"
#include "services/NumberFormat.h"

namespace il {

namespace {

constexpr int PercentageTextLength = 4;
// Thirds of an inning to two decimals, so 6.2 innings count as 6.67.
constexpr float OneOut = 0.33f;
constexpr float TwoOuts = 0.67f;
constexpr int OutsPerInning = 3;

// numerator / denominator x 1000, rounded, in single precision as the figures were always
// taken; the caller has made sure the denominator is above zero.
int thousandths(long numerator, long denominator) {
    // Both counts are converted before the division, since an integer division would give 0 for 50
    // / 150 instead of 333.
    float quotient = static_cast<float>(numerator) / static_cast<float>(denominator);
    return roundToInt(static_cast<double>(quotient * 1000.0f));
}

} // namespace

BattingCheck computeBattingFigures(PlayerFields& fields, int offset, BattingFigures& figures) {
    // The offset moves only the batting counts to another block. The fielding counts further down
    // are read without it, as they exist once per player.
    auto count = [&](int number) -> long { return fieldValue(fields, number + offset); };
    long atBats = count(field::AtBats);
    long hits = count(field::Hits);
    long doubles = count(field::Doubles);
    long triples = count(field::Triples);
    long homeRuns = count(field::HomeRuns);
    long walks = count(field::TotalWalks);
    long flies = count(field::SacrificeFlies);

    long onBaseChances = flies + atBats + walks;
    // Hits include the extra-base hits: 10 hits with 3 doubles, 1 triple and 2 home runs leave 4
    // singles.
    long singles = hits - homeRuns - triples - doubles;
    // Both checks come before the first assignment, so a refusal leaves fields and figures
    // untouched. When both faults are present, this one is reported.
    if (atBats < hits) {
        return BattingCheck::AtBatsBelowHits;
    }
    if (singles < 0) {
        return BattingCheck::ExtraBasesAboveHits;
    }
    // Has its own divisor, so it can be above zero without at-bats: two walks alone give 1000.
    figures.obp = onBaseChances > 0 ? thousandths(walks + hits, onBaseChances) : 0;
    if (atBats > 0) {
        // The ten hits above make 4 + 6 + 3 + 8 = 21 bases; over 40 at-bats that is a SLG of 525
        // and an AVG of 250.
        long totalBases = singles + 2 * doubles + 3 * triples + 4 * homeRuns;
        figures.slg = thousandths(totalBases, atBats);
        figures.avg = thousandths(hits, atBats);
    } else {
        figures.slg = 0;
        figures.avg = 0;
    }
    fields[static_cast<std::size_t>(field::Avg + offset)] = averageText(figures.avg);
    figures.fa =
        fieldingAverage(fieldValue(fields, field::Errors), fieldValue(fields, field::PutOuts),
                        fieldValue(fields, field::Assists));
    return BattingCheck::Ok;
}

int fieldingAverage(int errors, int putOuts, int assists) {
    long chances = static_cast<long>(assists) + putOuts + errors;
    return chances > 0 ? thousandths(static_cast<long>(assists) + putOuts, chances) : 0;
}

std::string decimalText(float value) {
    std::string text = numberText(value);
    if (!text.empty() && text.front() == ' ') {
        text.erase(0, 1);
    }
    return text;
}

float winningPercentage(int wins, int losses) {
    long decisions = static_cast<long>(wins) + losses;
    if (decisions <= 0) {
        return 0;
    }
    return static_cast<float>(wins) / static_cast<float>(decisions) * 100.0f;
}

std::string percentageText(float pct) {
    // Cuts, does not round: 66.66667 becomes 66.6. A shorter text such as 100 stays whole.
    return decimalText(pct).substr(0, PercentageTextLength);
}

// Only the first digit after the point counts. A point with nothing after it gives '\0' and so an
// empty result, like a digit from 3 to 9.
std::optional<float> inningsValue(std::string_view text) {
    auto point = text.find('.');
    if (point == std::string_view::npos) {
        return static_cast<float>(readNumber(text));
    }
    char outs = point + 1 < text.size() ? text[point + 1] : '\0';
    float part = 0;
    switch (outs) {
    case '0':
        break;
    case '1':
        part = OneOut;
        break;
    case '2':
        part = TwoOuts;
        break;
    default:
        return std::nullopt;
    }
    // The text is cut just after the point, so the outs digit is not read a second time as tenths.
    return static_cast<float>(readNumber(text.substr(0, point + 1))) + part;
}

float earnedRunAverage(double earnedRuns, double eraInnings, float innings) {
    if (!(innings > 0)) {
        return 0;
    }
    // 3 earned runs at 9 innings a game over 6.67 innings give 27 / 6.67 = 4.05.
    return static_cast<float>(earnedRuns * eraInnings / static_cast<double>(innings));
}

std::string_view eraMask(float era) {
    // Both masks are five characters wide; a third digit before the point costs one after it.
    return era >= 100 ? "###.#" : "##.##";
}

float addInnings(float total, float ip) {
    float sum = total + ip;
    int whole = roundToInt(std::floor(static_cast<double>(sum)));
    // 6.2 + 5.2 gives 11.4, so 11 whole and 4 outs, which carry to 12.1. Rounding is needed
    // because tenths are not exact in binary.
    int outs = roundToInt(static_cast<double>(sum * 10.0f - 10.0f * static_cast<float>(whole)));
    if (outs >= OutsPerInning) {
        whole += outs / OutsPerInning;
        outs %= OutsPerInning;
    }
    return static_cast<float>(whole) + static_cast<float>(outs) / 10.0f;
}

void TeamTotals::addBatting(const PlayerFields& fields) {
    for (int number = field::AtBats; number <= field::SacrificeFlies; ++number) {
        n[static_cast<std::size_t>(number)] += fieldValue(fields, number);
    }
    long& games = n[field::Games];
    // Players appear in the same games, so G is not added up; the largest stands for the team.
    games = std::max(games, static_cast<long>(fieldValue(fields, field::Games)));
}

void TeamTotals::addPitching(const PlayerFields& fields) {
    // Errors and ERAI are not gathered here; the report adds them only for pitchers it prints.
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
    if (atBats > 0) {
        // Each hit already counts one base, so a double adds one more, a triple two and a home run
        // three.
        long bases = hits + n[field::Doubles] + 2 * n[field::Triples] + 3 * n[field::HomeRuns];
        n[field::Avg] = thousandths(hits, atBats);
        n[TeamSlg] = thousandths(bases, atBats);
    } else {
        n[field::Avg] = 0;
        n[TeamSlg] = 0;
    }
    long chances = n[field::SacrificeFlies] + n[field::TotalWalks] + atBats;
    n[TeamObp] = chances > 0 ? thousandths(n[field::TotalWalks] + hits, chances) : 0;
}

void TeamTotals::finishPitching() {
    // Goes through the text to turn outs into thirds: 12.1 becomes 12.33. An unreadable total
    // counts as 0 and gives an ERA of 0.
    float played = inningsValue(numberText(innings)).value_or(0);
    long runs = n[field::EarnedRuns] * eraInnings;
    era = played > 0 ? static_cast<float>(runs) / played : 0;
    pct = winningPercentage(static_cast<int>(n[field::Wins]), static_cast<int>(n[field::Losses]));
}

} // namespace il

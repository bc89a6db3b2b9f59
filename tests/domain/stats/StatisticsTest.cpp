/*
 * Checks the season arithmetic and the texts it is stored or shown as. Averages are whole
 * thousandths, while earned run averages and winning percentages also go through fixed-width
 * texts, where rounding and cutting give different digits. Player counts go in as text fields, and
 * the batting computation both fills a figures struct and writes the average back into those
 * fields. Team totals are gathered player by player and turned into averages by a separate
 * finishing step. Zero divisors are tried throughout and must give 0.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "domain/stats/PlayerFigures.h"
#include "domain/stats/Statistics.h"
#include "services/NumberFormat.h"

namespace il::domain {
namespace {

// Fields of a player with the given season batting counts, fielding counts all 0.
PlayerFields batting(int atBats, int hits, int doubles = 0, int triples = 0, int homeRuns = 0,
                     int walks = 0, int flies = 0) {
    // Avg is left unset, so a test can tell whether the computation wrote it.
    PlayerFields f;
    f[field::AtBats] = std::to_string(atBats);
    f[field::Hits] = std::to_string(hits);
    f[field::Doubles] = std::to_string(doubles);
    f[field::Triples] = std::to_string(triples);
    f[field::HomeRuns] = std::to_string(homeRuns);
    f[field::TotalWalks] = std::to_string(walks);
    f[field::SacrificeFlies] = std::to_string(flies);
    return f;
}

TEST(SeasonTexts, Averages) {
    // Hits come first, then at-bats. The result is rounded to the nearest thousandth: 2 / 3 is
    // 666.67 and gives 667. No at-bats gives 0, not a division by zero.
    EXPECT_EQ(battingAverage(3, 9), 333);
    EXPECT_EQ(battingAverage(2, 3), 667);
    EXPECT_EQ(battingAverage(4, 4), 1000);
    EXPECT_EQ(battingAverage(0, 5), 0);
    EXPECT_EQ(battingAverage(0, 0), 0);
    // The text is right-aligned to four characters, so that 1000 fits the same width as 45.
    EXPECT_EQ(averageText(333), " 333");
    EXPECT_EQ(averageText(45), "  45");
    EXPECT_EQ(averageText(0), "   0");
    EXPECT_EQ(averageText(1000), "1000");
}

// The exports' decimal form of an average, as "%.3f" prints the thousandths over 1000.
TEST(SeasonTexts, AverageDecimalsAreThePrintedThousandths) {
    EXPECT_EQ(averageDecimal(333), "0.333");
    EXPECT_EQ(averageDecimal(5), "0.005");
    EXPECT_EQ(averageDecimal(1000), "1.000");
    EXPECT_EQ(averageDecimal(0), "0.000");
    EXPECT_EQ(averageDecimal(-45), "-0.045");
    // The values include negatives, a whole part of more than one digit and the largest 32-bit
    // int. With -1 the sign has to survive a whole part of 0, as "-0.001".
    for (int thousandths : {-100001, -2000, -1, 1, 999, 1001, 4000, 123456, 2147483647}) {
        char printed[32];
        std::snprintf(printed, sizeof printed, "%.3f", thousandths / 1000.0);
        EXPECT_EQ(averageDecimal(thousandths), printed) << thousandths;
    }
}

TEST(SeasonTexts, WinningPercentage) {
    // A whole percentage, rounded and padded with zeros to three digits: 2 wins in 3 games is 66.7
    // and gives "067", 1 in 14 is 7.1 and gives "007".
    EXPECT_EQ(pctText(2, 1), "067");
    EXPECT_EQ(pctText(1, 13), "007");
    EXPECT_EQ(pctText(5, 0), "100");
    EXPECT_EQ(pctText(0, 4), "000");
    EXPECT_EQ(pctText(0, 0), "000");
}

TEST(SeasonTexts, EarnedRunAverageIsCutNotRounded) {
    // Runs times 9 over innings, cut to four characters: 27 / 7 = 3.857 keeps "3.85", where
    // rounding would give 3.86. Below 1 the leading zero is dropped, so 9 / 18 is ".500".
    EXPECT_EQ(eraText(9, 3, {7, 0}), "3.85"); // 3.857143
    EXPECT_EQ(eraText(9, 7, {18, 0}), "3.50");
    EXPECT_EQ(eraText(9, 3, {9, 0}), "3.00");
    EXPECT_EQ(eraText(9, 1, {18, 0}), ".500");
    EXPECT_EQ(eraText(9, 25, {18, 0}), "12.5");
    EXPECT_EQ(eraText(9, 3, {1, 0}), "27.0");
    // No innings gives zero even with 3 earned runs, as there is nothing to divide by.
    EXPECT_EQ(eraText(9, 3, {0, 0}), "0.00");
    EXPECT_EQ(eraText(9, 0, {6, 2}), "0.00");
}

TEST(SeasonTexts, EarnedRunAveragesTooWideForTheCutForm) {
    struct Case {
        int standardInnings, earnedRuns;
        Innings innings;
        const char* text;
    };
    // The second number of the innings is outs, each a third of an inning: 12 runs in one out is
    // 12 x 9 x 3 = 324, and 371 runs is 10017, held at 9999.
    const Case cases[] = {
        {9, 12, {0, 1}, "324"},     // 324 runs a game: its whole part
        {9, 13, {1, 0}, "117"},     // not "117."
        {9, 100, {9, 0}, "100"},    // exactly 100
        {9, 371, {0, 1}, "9999"},   // 10017: as wide as the field goes
        {9, 1, {99999, 0}, ".000"}, // 0.00009: no exponent form in the field
    };
    for (const Case& c : cases) {
        std::string text = eraText(c.standardInnings, c.earnedRuns, c.innings);
        EXPECT_EQ(text, c.text) << c.earnedRuns;
        // Tested apart from the exact text, so a row whose expected text is itself too wide still
        // fails.
        EXPECT_LE(text.size(), 4u);
    }
}

TEST(TeamBaseStatistics, BattingFigures) {
    // Slugging adds the extra bases to the hits: 2 hits, one a double and one a home run, are 2 +
    // 1 + 3 = 6 bases in 4 at-bats, 1500. On-base counts walks above and below the line and flies
    // only below: (3 + 1) / (10 + 1 + 1) = 333.
    struct Case {
        PlayerFields fields;
        int avg, obp, slg;
        const char* avgText;
    } cases[] = {
        {batting(3, 1), 333, 333, 333, " 333"},
        {batting(4, 2, 1, 0, 1), 500, 500, 1500, " 500"},
        {batting(0, 0), 0, 0, 0, "   0"},
        {batting(0, 0, 0, 0, 0, 2), 0, 1000, 0, "   0"}, // walks alone: on base every time
        {batting(10, 3, 0, 0, 0, 1, 1), 300, 333, 300, " 300"},
        {batting(1, 1, 0, 0, 1), 1000, 1000, 4000, "1000"},
        // Four-digit counts: 4 x 9999 total bases would overflow 16 bits.
        {batting(9999, 9999, 0, 0, 9999), 1000, 1000, 4000, "1000"},
    };
    // Not const, because the computation writes the average text into the row's fields.
    for (Case& c : cases) {
        BattingFigures figures;
        ASSERT_EQ(computeBattingFigures(c.fields, 0, figures), BattingCheck::Ok);
        EXPECT_EQ(figures.avg, c.avg) << c.avgText;
        EXPECT_EQ(figures.obp, c.obp) << c.avgText;
        EXPECT_EQ(figures.slg, c.slg) << c.avgText;
        EXPECT_EQ(c.fields[field::Avg], c.avgText);
    }
}

TEST(TeamBaseStatistics, RefusedBlocksKeepTheFiguresBefore) {
    // Four different values, so that a figure overwritten by a refused computation shows.
    BattingFigures figures{111, 222, 333, 444};
    PlayerFields fewerAtBats = batting(2, 3);
    EXPECT_EQ(computeBattingFigures(fewerAtBats, 0, figures), BattingCheck::AtBatsBelowHits);
    // Each extra-base hit is also a hit, so 1 + 1 + 1 = 3 of them can't come from 2 hits.
    PlayerFields tooManyExtras = batting(5, 2, 1, 1, 1);
    EXPECT_EQ(computeBattingFigures(tooManyExtras, 0, figures), BattingCheck::ExtraBasesAboveHits);
    EXPECT_EQ(figures.avg, 111);
    EXPECT_EQ(figures.fa, 444);
    EXPECT_EQ(tooManyExtras[field::Avg], "");
}

TEST(TeamBaseStatistics, SplitLinesUseTheirOwnFields) {
    PlayerFields f;
    // The offset passed to the computation is added to each field number, for the counts it reads
    // and for the average it writes. The average at offset 0 must stay unset.
    f[field::AtBats + 15] = std::to_string(4);
    f[field::Hits + 15] = std::to_string(1);
    BattingFigures figures;
    ASSERT_EQ(computeBattingFigures(f, 15, figures), BattingCheck::Ok);
    EXPECT_EQ(figures.avg, 250);
    EXPECT_EQ(f[field::Avg + 15], " 250");
    EXPECT_EQ(f[field::Avg], "");
}

TEST(TeamBaseStatistics, FieldingAverage) {
    EXPECT_EQ(fieldingAverage(0, 0, 0), 0);
    // The first count appears only in the divisor: 15 / 16 = 0.9375 rounds to 938.
    EXPECT_EQ(fieldingAverage(1, 10, 5), 938);
    EXPECT_EQ(fieldingAverage(0, 3, 0), 1000);
    EXPECT_EQ(fieldingAverage(9999, 9999, 9999), 667);
}

TEST(TeamBaseStatistics, WinningPercentageShownAndStored) {
    struct Case {
        int wins, losses;
        const char* shown;
        const char* stored;
    } cases[] = {
        {2, 1, " 66.7", "66.6"}, {1, 0, "100.0", "100"}, {0, 0, "  0.0", "0"},
        {0, 3, "  0.0", "0"},    {1, 1, " 50.0", "50"},  {1, 2, " 33.3", "33.3"},
    };
    for (const Case& c : cases) {
        // One value gives two texts: 66.67 is rounded to " 66.7" for showing but cut to "66.6" for
        // storing.
        float pct = winningPercentage(c.wins, c.losses);
        EXPECT_EQ(formatUsing("###.#", pct), c.shown) << c.wins << "-" << c.losses;
        EXPECT_EQ(percentageText(pct), c.stored) << c.wins << "-" << c.losses;
    }
}

TEST(TeamBaseStatistics, InningsAndEarnedRunAverage) {
    ASSERT_TRUE(inningsValue("  6.2").has_value());
    // Two outs count as .67, not as two thirds, and this carries into the average: 27 / 6.67 =
    // 4.047976, where exact thirds would give 4.05.
    float innings = *inningsValue("  6.2");
    EXPECT_FLOAT_EQ(innings, 6.67f);
    float era = earnedRunAverage(3, 9, innings);
    EXPECT_EQ(formatUsing(eraMask(era), era), " 4.05");
    EXPECT_EQ(decimalText(era), "4.047976");
    EXPECT_EQ(fitRight(decimalText(era), 4), "4.04"); // as the four-byte field keeps it

    EXPECT_FLOAT_EQ(*inningsValue("7"), 7.0f);
    EXPECT_FLOAT_EQ(*inningsValue("6.1"), 6.33f);
    EXPECT_FLOAT_EQ(*inningsValue("6.0"), 6.0f);
    // A third out would complete the inning, so .3 is refused, as is a point with no digit after
    // it.
    EXPECT_FALSE(inningsValue("6.3").has_value());
    EXPECT_FALSE(inningsValue("6.").has_value());
    EXPECT_FLOAT_EQ(earnedRunAverage(5, 9, 0), 0.0f);

    // 12 x 9 / 1 = 108 needs three digits before the point, so the mask gives up a decimal to make
    // room.
    float high = earnedRunAverage(12, 9, 1);
    EXPECT_EQ(eraMask(high), "###.#");
    EXPECT_EQ(formatUsing(eraMask(high), high), "108.0");
    EXPECT_EQ(fitRight(decimalText(earnedRunAverage(1, 9, 18)), 4), "  .5");
}

TEST(TeamBaseStatistics, TeamTotals) {
    TeamTotals t;
    PlayerFields a = batting(10, 4, 1, 1, 1, 2, 1);
    a[field::Games] = "12";
    PlayerFields b = batting(20, 5);
    b[field::Games] = "15";
    t.addBatting(a);
    t.addBatting(b);
    t.finishBatting();
    // Games are not summed: 12 and 15 give 15, not 27, while at-bats and hits are added up.
    EXPECT_EQ(t.games, 15);
    EXPECT_EQ(t.atBats, 30);
    EXPECT_EQ(t.hits, 9);
    EXPECT_EQ(t.avg, 300); // 9 / 30
    EXPECT_EQ(t.slg, 500); // (9 + 1 + 2 + 3) / 30
    EXPECT_EQ(t.obp, 333); // (2 + 9) / (1 + 2 + 30)

    // Finishing with no player added must give zeros, not divide by zero.
    TeamTotals none;
    none.finishBatting();
    none.finishPitching();
    EXPECT_EQ(none.avg, 0);
    EXPECT_EQ(none.obp, 0);
    EXPECT_FLOAT_EQ(none.era, 0);
    EXPECT_FLOAT_EQ(none.pct, 0);

    TeamTotals p;
    PlayerFields x, y;
    x[field::Wins] = "2";
    x[field::Losses] = "1";
    x[field::Innings] = "  6.2";
    x[field::EarnedRuns] = "3";
    y[field::Wins] = "1";
    // Losses is left unset for this player and counts as none, so the team stands at 3 wins and 1
    // loss, 75 percent.
    y[field::Innings] = "  5.2";
    y[field::EarnedRuns] = "2";
    p.addPitching(x);
    p.addPitching(y);
    // Must be set before finishing, which multiplies the 5 earned runs by it to get the 45
    // expected below.
    p.eraInnings = 9;
    p.finishPitching();
    EXPECT_EQ(p.innings, (Innings{12, 1})); // 6.2 + 5.2, every three outs an inning
    // The total of 12 innings and 1 out is divided as 12.33, the same two-decimal form as for a
    // single player.
    EXPECT_FLOAT_EQ(p.era, 45.0f / 12.33f);
    EXPECT_FLOAT_EQ(p.pct, 75.0f);
}

} // namespace
} // namespace il::domain

#include <gtest/gtest.h>

#include <string>

#include "data/InningsText.h"
#include "data/NumberReading.h"
#include "data/SeasonTexts.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"

namespace il {
namespace {

TEST(NumberReading, NumbersAnywhereInTheField) {
    struct Case {
        const char* field;
        double value;
    };
    const Case cases[] = {
        {"  12", 12}, {"12  ", 12},   {" .5", 0.5},   {"6.2 ", 6.2},  {"    ", 0},
        {"", 0},      {"012", 12},    {"-3", -3},     {"1x2", 1},     {"1 2", 12},
        {" - 4", -4}, {"+7", 7},      {"4-", 4},      {"1.2.3", 1.2}, {".", 0},
        {"x12", 0},   {"3.85", 3.85}, {"66.6", 66.6}, {"067", 67},    {"1000", 1000},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(readNumber(c.field), c.value) << '"' << c.field << '"';
    }
}

TEST(NumberReading, CountsRoundToTheNearestWhole) {
    EXPECT_EQ(readCount(" 87"), 87);
    EXPECT_EQ(readCount("6.7"), 7);
    EXPECT_EQ(readCount("   "), 0);
}

// Beyond what a double holds a number is an overflow, not 0; below it, 0.
TEST(NumberReading, NumbersBeyondADoubleOverflow) {
    const std::string huge = std::string(309, '9');
    EXPECT_EQ(test::errorOf([&] { readNumber(huge); }), err::Overflow);
    EXPECT_EQ(test::errorOf([&] { readNumber(" -1" + std::string(320, '0') + ".5"); }),
              err::Overflow);
    EXPECT_EQ(test::errorOf([&] { readCount(huge); }), err::Overflow);
    EXPECT_DOUBLE_EQ(readNumber(std::string(308, '9')), 1e308);
    EXPECT_EQ(readNumber("." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(readNumber(std::string(400, '0') + "7"), 7.0);
}

TEST(InningsText, ReadsWholeInningsAndOuts) {
    struct Case {
        const char* text;
        Innings innings;
    };
    const Case cases[] = {
        {"  6.2", {6, 2}}, {" 00.0", {0, 0}}, {"  .10", {0, 1}},  {"123.2", {123, 2}},
        {"    7", {7, 0}}, {"     ", {0, 0}}, {" 12.1", {12, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readInnings(c.text), c.innings) << '"' << c.text << '"';
    }
}

// Whole innings beyond the int range are an overflow, as a count beyond it is.
TEST(InningsText, InningsBeyondTheIntRangeOverflow) {
    EXPECT_EQ(readInnings("2147483647.2"), (Innings{2147483647, 2}));
    for (const char* text : {"84444088888", "2147483648.1", "-2147483649"}) {
        EXPECT_EQ(test::errorOf([&] { readInnings(text); }), err::Overflow) << text;
    }
}

TEST(InningsText, SeasonUpdateTexts) {
    struct Case {
        Innings innings;
        const char* text;
    };
    const Case cases[] = {
        {{6, 2}, "6.2"},     {{6, 0}, "6.0"},     {{0, 1}, ".10"},
        {{9, 1}, "9.1"},     {{12, 1}, "12.1"},   {{12, 0}, "12.0"},
        {{123, 2}, "123.2"}, {{100, 0}, "100.0"}, {{0, 0}, "00.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inningsText(c.innings), c.text) << c.innings.whole << "." << c.innings.outs;
    }
}

TEST(InningsText, EveryWrittenTextReadsBackAsWritten) {
    for (int whole = 0; whole <= 999; ++whole) {
        for (int outs = 0; outs <= 2; ++outs) {
            std::string text = inningsText({whole, outs});
            ASSERT_LE(text.size(), 5u) << text;
            ASSERT_EQ(readInnings(text), (Innings{whole, outs})) << text;
        }
    }
}

TEST(SeasonTexts, Averages) {
    EXPECT_EQ(battingAverage(3, 9), 333);
    EXPECT_EQ(battingAverage(2, 3), 667);
    EXPECT_EQ(battingAverage(4, 4), 1000);
    EXPECT_EQ(battingAverage(0, 5), 0);
    EXPECT_EQ(battingAverage(0, 0), 0);
    EXPECT_EQ(averageText(333), " 333");
    EXPECT_EQ(averageText(45), "  45");
    EXPECT_EQ(averageText(0), "   0");
    EXPECT_EQ(averageText(1000), "1000");
}

TEST(SeasonTexts, WinningPercentage) {
    EXPECT_EQ(pctText(2, 1), "067");
    EXPECT_EQ(pctText(1, 13), "007");
    EXPECT_EQ(pctText(5, 0), "100");
    EXPECT_EQ(pctText(0, 4), "000");
    EXPECT_EQ(pctText(0, 0), "000");
}

TEST(SeasonTexts, EarnedRunAverageIsCutNotRounded) {
    EXPECT_EQ(eraText(9, 3, {7, 0}), "3.85"); // 3.857143
    EXPECT_EQ(eraText(9, 7, {18, 0}), "3.50");
    EXPECT_EQ(eraText(9, 3, {9, 0}), "3.00");
    EXPECT_EQ(eraText(9, 1, {18, 0}), ".500");
    EXPECT_EQ(eraText(9, 25, {18, 0}), "12.5");
    EXPECT_EQ(eraText(9, 3, {1, 0}), "27.0");
    EXPECT_EQ(eraText(9, 3, {0, 0}), "0.00");
    EXPECT_EQ(eraText(9, 0, {6, 2}), "0.00");
}

TEST(SeasonTexts, EarnedRunAveragesTooWideForTheCutForm) {
    struct Case {
        int standardInnings, earnedRuns;
        Innings innings;
        const char* text;
    };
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
        EXPECT_LE(text.size(), 4u);
    }
}

TEST(InningsText, AddedInOuts) {
    EXPECT_EQ(addInnings({6, 2}, {2, 2}), (Innings{9, 1}));
    EXPECT_EQ(addInnings({0, 0}, {0, 0}), (Innings{0, 0}));
    EXPECT_EQ(addInnings({0, 1}, {0, 2}), (Innings{1, 0}));
    EXPECT_EQ(addInnings({999, 2}, {1, 1}), (Innings{1001, 0}));
    // The game state holds a pitcher's innings as a single: 5.2 is five innings, two outs.
    EXPECT_EQ(inningsOf(5.2f), (Innings{5, 2}));
    EXPECT_EQ(inningsOf(0.1f), (Innings{0, 1}));
    EXPECT_EQ(inningsOf(12.0f), (Innings{12, 0}));
}

TEST(InningsText, AThousandInningsOrMoreKeepTheLeftmostFive) {
    EXPECT_EQ(inningsText({1000, 0}), "1000.");
    EXPECT_EQ(inningsText({1234, 2}), "1234.");
    EXPECT_EQ(inningsText({12345, 1}), "12345");
    EXPECT_EQ(readInnings(inningsText({1234, 2})), (Innings{1234, 0}));
}

} // namespace
} // namespace il

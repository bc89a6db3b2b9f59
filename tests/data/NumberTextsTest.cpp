/*
 * Tests how typed or stored number fields become numbers, and how innings pitched move between
 * text, number and outs. In the text 6.2 the digit after the point counts outs, so it means six
 * innings and two outs. Reading innings must agree with reading the same text as a number and
 * splitting it, which ties the two halves together. Fixed tables show the odd forms, while loops
 * cover short texts and ordinary counts completely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/Innings.h"
#include "services/Errors.h"
#include "services/NumberReading.h"
#include "support/ErrorNumber.h"

namespace il {
namespace {

TEST(NumberReading, NumbersAnywhereInTheField) {
    struct Case {
        const char* field;
        double value;
    };
    // Blanks are skipped wherever they stand, so "1 2" is 12. Reading stops at the first character
    // that cannot continue the number and keeps what came before: 1.2.3 gives 1.2 and 4- gives 4.
    // With no digits before that point the result is 0.
    const Case cases[] = {
        {"  12", 12},
        {"12  ", 12},
        {" .5", 0.5},
        {"6.2 ", 6.2},
        {"    ", 0},
        {"", 0},
        {"012", 12},
        {"-3", -3},
        {"1x2", 1},
        {"1 2", 12},
        {" - 4", -4},
        {"+7", 7},
        {"4-", 4},
        {"1.2.3", 1.2},
        {".", 0},
        {"x12", 0},
        {"3.85", 3.85},
        {"66.6", 66.6},
        {"067", 67},
        {"1000", 1000},
        {"-+5", 0},
        {"+-5", 0},
        {"5+", 5},
        {"- .", 0},
        {"-7.", -7},
        // Whole numbers either side of 15 digits, and wider ones that start with zeros.
        {"999999999999999", 999999999999999.0},
        {" 1 000 000 000 000 001", 1e15 + 1},
        {"-9007199254740993", -9007199254740993.0},
        {"0000000000000000042", 42},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(readNumber(c.field), c.value) << '"' << c.field << '"';
    }
}

// A minus sign before a zero keeps it negative; a sign without digits reads as plain 0.
TEST(NumberReading, TheSignOfZero) {
    EXPECT_TRUE(std::signbit(readNumber("-0")));
    EXPECT_TRUE(std::signbit(readNumber("-0.0")));
    EXPECT_FALSE(std::signbit(readNumber("-")));
    EXPECT_FALSE(std::signbit(readNumber(" 0 ")));
}

TEST(NumberReading, CountsRoundToTheNearestWhole) {
    EXPECT_EQ(readCount(" 87"), 87);
    EXPECT_EQ(readCount("6.7"), 7);
    EXPECT_EQ(readCount("   "), 0);
}

// Beyond what a double holds a number is an overflow, not 0; below it, 0.
TEST(NumberReading, NumbersBeyondADoubleOverflow) {
    // The largest double is about 1.8e308, so 309 nines are too many, while the 308 nines further
    // down still fit and round to 1e308.
    const std::string huge = std::string(309, '9');
    EXPECT_EQ(test::errorOf([&] { readNumber(huge); }), err::Overflow);
    EXPECT_EQ(test::errorOf([&] { readNumber(" -1" + std::string(320, '0') + ".5"); }),
              err::Overflow);
    EXPECT_EQ(test::errorOf([&] { readCount(huge); }), err::Overflow);
    EXPECT_DOUBLE_EQ(readNumber(std::string(308, '9')), 1e308);
    EXPECT_EQ(readNumber("." + std::string(400, '0') + "1"), 0.0);
    // Width alone is no overflow: the leading zeros add nothing to the value.
    EXPECT_EQ(readNumber(std::string(400, '0') + "7"), 7.0);
}

TEST(InningsText, ReadsWholeInningsAndOuts) {
    struct Case {
        const char* text;
        Innings innings;
    };
    // Outs are the first digit after the point, so .10 is one out and not ten.
    const Case cases[] = {
        {"  6.2", {6, 2}}, {" 00.0", {0, 0}}, {"  .10", {0, 1}},  {"123.2", {123, 2}},
        {"    7", {7, 0}}, {"     ", {0, 0}}, {" 12.1", {12, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readInnings(c.text), c.innings) << '"' << c.text << '"';
    }
}

// Every text of up to five characters of blanks, digits, points and signs reads as its number
// does, split into whole innings and outs.
TEST(InningsText, ReadAsTheNumberTheyHold) {
    // Eight characters in widths 0 to 5 give 1 + 8 + 64 + 512 + 4096 + 32768 = 37449 texts.
    const std::string alphabet = " 01259.-";
    std::size_t combinations = 1;
    for (std::size_t width = 0; width <= 5; ++width, combinations *= alphabet.size()) {
        for (std::size_t n = 0; n < combinations; ++n) {
            std::string text;
            // The number n is read in base 8, lowest digit first, and each digit picks a
            // character. With width 2 and n = 10 the digits are 2 and 1, which give the text 10.
            for (std::size_t i = 0, k = n; i < width; ++i, k /= alphabet.size()) {
                text += alphabet[k % alphabet.size()];
            }
            ASSERT_EQ(readInnings(text), inningsOf(readNumber(text))) << '"' << text << '"';
        }
    }
}

// Whole innings beyond the int range are an overflow, as a count beyond it is.
TEST(InningsText, InningsBeyondTheIntRangeOverflow) {
    // The largest int is still accepted with its outs. The texts below are whole innings past
    // either end of the range.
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
    // Counts below one inning have forms of their own: one out is .10 and none at all is 00.0,
    // while from one inning up the text is the whole number, a point and the outs.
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
            // Five characters are the width of the field, and 999.2 just fills it.
            ASSERT_LE(text.size(), 5u) << text;
            ASSERT_EQ(readInnings(text), (Innings{whole, outs})) << text;
        }
    }
}

TEST(InningsText, AddedInOuts) {
    // The sum is made in outs: 20 + 8 = 28 outs, which is nine innings and one out. Adding 6.2 and
    // 2.2 as plain numbers would give 8.4, which is no count of innings.
    EXPECT_EQ(addInnings({6, 2}, {2, 2}), (Innings{9, 1}));
    EXPECT_EQ(addInnings({0, 0}, {0, 0}), (Innings{0, 0}));
    EXPECT_EQ(addInnings({0, 1}, {0, 2}), (Innings{1, 0}));
    EXPECT_EQ(addInnings({999, 2}, {1, 1}), (Innings{1001, 0}));
    // The game state holds a pitcher's innings as a single: 5.2 is five innings, two outs.
    EXPECT_EQ(inningsOf(5.2f), (Innings{5, 2}));
    EXPECT_EQ(inningsOf(0.1f), (Innings{0, 1}));
    EXPECT_EQ(inningsOf(12.0f), (Innings{12, 0}));
}

TEST(InningsText, TheFormsOfOneCount) {
    struct Case {
        Innings innings;
        long outs;
        double number;
        float trueValue;
        const char* notation;
    };
    // One count in its forms: 6.2 is 6 * 3 + 2 = 20 outs, the number 6.2 for display, and 6.667 as
    // the true value for arithmetic.
    for (const Case& c : std::vector<Case>{{{6, 2}, 20, 6.2, 6.0f + 2.0f / 3.0f, "6.2"},
                                           {{0, 1}, 1, 0.1, 1.0f / 3.0f, "0.1"},
                                           {{0, 0}, 0, 0.0, 0.0f, "0.0"},
                                           {{123, 0}, 369, 123.0, 123.0f, "123.0"}}) {
        EXPECT_EQ(outsOf(c.innings), c.outs) << c.notation;
        EXPECT_EQ(inningsFromOuts(c.outs), c.innings) << c.notation;
        EXPECT_DOUBLE_EQ(inningsNumber(c.innings), c.number) << c.notation;
        EXPECT_FLOAT_EQ(trueInnings(c.innings), c.trueValue) << c.notation;
        EXPECT_EQ(inningsNotation(c.innings), c.notation);
        // The game state's single reads back as the same count.
        EXPECT_EQ(inningsOf(static_cast<float>(inningsNumber(c.innings))), c.innings) << c.notation;
    }
    // Both parts carry the minus sign, but the text shows it once.
    EXPECT_EQ(inningsNotation({-6, -2}), "-6.2"); // a game taken away, in the exports
}

TEST(InningsText, AThousandInningsOrMoreKeepTheLeftmostFive) {
    // The full text 1000.0 has six characters and loses its last. From five digits up the point
    // goes too, so 12345.1 becomes 12345.
    EXPECT_EQ(inningsText({1000, 0}), "1000.");
    EXPECT_EQ(inningsText({1234, 2}), "1234.");
    EXPECT_EQ(inningsText({12345, 1}), "12345");
    // The outs do not survive the cut: 1234.2 is written as 1234. and reads back with none.
    EXPECT_EQ(readInnings(inningsText({1234, 2})), (Innings{1234, 0}));
}

} // namespace
} // namespace il

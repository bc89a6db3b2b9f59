/*
 * These tests cover three ways of handling numbers: numberText for plain output, roundToInt for
 * conversion to an integer, and formatUsing for output through a mask of # signs. The two rounding
 * rules differ on purpose in these expectations: 2.5 becomes 2 in roundToInt but 3 in the mask
 * "###".
 */
#include <gtest/gtest.h>

#include "services/Errors.h"
#include "services/NumberFormat.h"

namespace il {
namespace {

// The first place holds a minus or a blank, and no zero stands before the point. Seven significant
// digits are kept: 1234567 is written in full, while 10000000 needs eight and takes an exponent.
// Negative zero loses its sign.
TEST(NumberFormatTest, NumberTextHasThePlainForm) {
    struct Case {
        double value;
        std::string text;
    };
    const Case cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {5, " 5"},
        {-5, "-5"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {2.5, " 2.5"},
        {0.1, " .1"},
        {1.0 / 3, " .3333333"},
        {123.45, " 123.45"},
        {1234567, " 1234567"},
        {10000000, " 1E+07"},
        {12345678, " 1.234568E+07"},
        {0.000012, " 1.2E-05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    }
}

TEST(NumberFormatTest, RoundToIntTakesTheEvenNeighbourOfAHalf) {
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(3.5), 4);
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(roundToInt(2.51), 3);
    EXPECT_EQ(roundToInt(-0.4), 0);
    // Values beyond 32 bits must raise Overflow, since casting a double that does not fit is
    // undefined.
    for (double tooBig : {3e9, -3e9, 1e300}) {
        try {
            roundToInt(tooBig);
            ADD_FAILURE() << tooBig << " did not overflow";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::Overflow);
        }
    }
}

// The width is checked after rounding: 99.6 has two whole digits, but it rounds to 100 and no
// longer fits "##". Text after the field is copied up to the next field, so "## / ##" ends after
// the slash and its blank.
TEST(NumberFormatTest, MasksRoundAlignAndFlagOverflow) {
    struct Case {
        std::string_view mask;
        double value;
        std::string text;
    };
    const Case cases[] = {
        {"##.#", 3.14159, " 3.1"},
        {"###", 7, "  7"},
        {"##.##", 0.5, " 0.50"},
        {".###", 0.333, ".333"},
        {"#.##", 0.5, "0.50"},
        {"#.##", -0.5, "-.50"}, // the 0 gives way to the sign
        // Halves go away from zero.
        {"###", 2.5, "  3"},
        {"###", -2.5, " -3"},
        {".###", 0.0625, ".063"},
        {"##.#", 0.25, " 0.3"},
        // A point at the end of the field is printed.
        {"##.", 5, " 5."},
        // Too wide: the whole number, flagged.
        {"##", 123, "%123"},
        {"##", 99.6, "%100"},
        {".##", 1.5, "%1.50"},
        {"###", 1e20, "%100000000000000000000"},
        // Literal text around the field, up to a second field.
        {"ERA ##.## !", 2.1, "ERA  2.10 !"},
        {"## / ##", 4, " 4 / "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatUsing(c.mask, c.value), c.text) << c.mask << " " << c.value;
    }
}

} // namespace
} // namespace il

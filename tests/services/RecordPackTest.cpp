/*
 * Pins down the exact bytes of the record helpers: text set into fields, 16-bit integers, 4-byte
 * singles, and fields reached through a RecordView. Numbers are packed and unpacked against the
 * same expected bytes, so a mistake made alike in both directions still shows. Bad values and
 * short packed fields raise a RuntimeError number, while a view refuses a negative offset with
 * invalid_argument.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <bit>
#include <cmath>
#include <cstdint>

#include "services/Errors.h"
#include "services/RecordFile.h"

namespace il {
namespace {

// Takes integers so that zero bytes and values above 127 can be listed. A string built from a
// plain literal would end at its first zero byte.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

TEST(RecordPackTest, SetLeftAndSetRightPadAndCutOnTheRight) {
    struct Case {
        bool right;
        std::string_view text;
        std::string field;
    };
    const Case cases[] = {
        {false, "ab", "ab   "}, {false, "abcdefg", "abcde"}, {false, "", "     "},
        {true, "ab", "   ab"},  {true, "abcdefg", "abcde"},  {true, "abcde", "abcde"},
    };
    for (const Case& c : cases) {
        // The length of the field sets the width, and old contents must not show through, hence
        // the marks to overwrite.
        std::string field = "#####";
        c.right ? setRight(field, c.text) : setLeft(field, c.text);
        EXPECT_EQ(field, c.field) << (c.right ? "right " : "left ") << c.text;
    }
}

TEST(RecordPackTest, IntegersAreTwoBytesLittleEndianTwosComplement) {
    struct Case {
        std::int16_t value;
        std::string packed;
    };
    // The low byte comes first: 258 is 1 * 256 + 2, so it packs as 02 01.
    const Case cases[] = {
        {0, bytes({0, 0})},         {1, bytes({1, 0})},           {-1, bytes({0xFF, 0xFF})},
        {258, bytes({0x02, 0x01})}, {32767, bytes({0xFF, 0x7F})}, {-32768, bytes({0x00, 0x80})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packInt(c.value), c.packed) << c.value;
        EXPECT_EQ(unpackInt(c.packed), c.value) << c.value;
    }
}

TEST(RecordPackTest, SinglesHaveTheOldFourByteLayout) {
    struct Case {
        float value;
        std::string packed;
    };
    // The last byte is the exponent plus 128 for a fraction from 0.5 up to 1. The byte before it
    // has the sign in its top bit, then the fraction without its leading 1 bit. So 10 is 0.625 *
    // 2^4: the exponent byte is 0x84, and binary .101 without its first 1 leaves 0x20.
    const Case cases[] = {
        {0.0f, bytes({0, 0, 0, 0})},
        {1.0f, bytes({0, 0, 0, 0x81})},
        {-1.0f, bytes({0, 0, 0x80, 0x81})},
        {0.5f, bytes({0, 0, 0, 0x80})},
        {10.0f, bytes({0, 0, 0x20, 0x84})},
        {100.0f, bytes({0, 0, 0x48, 0x87})},
        {0.1f, bytes({0xCD, 0xCC, 0x4C, 0x7D})},
        {-0.0f, bytes({0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packSingle(c.value), c.packed) << c.value;
        // -0.0 packs to the same bytes as 0, so its sign is lost. The check still passes because
        // the two compare equal.
        EXPECT_EQ(unpackSingle(c.packed), c.value) << c.value;
    }
    // An exponent byte of 0 is zero whatever the mantissa says.
    EXPECT_EQ(unpackSingle(bytes({0x12, 0x34, 0x56, 0})), 0.0f);
}

TEST(RecordPackTest, SinglesRoundTripAcrossTheirRange) {
    // Every float from 2^-128 up to just below 2^127 has an exact 4-byte form.
    std::uint32_t state = 12345;
    int checked = 0;
    while (checked < 20000) {
        // Unsigned arithmetic wraps at 2^32, and with a fixed seed each run tests the same values.
        state = state * 1664525u + 1013904223u;
        float value = std::bit_cast<float>(state);
        float magnitude = std::fabs(value);
        // A power of two n is stored with exponent byte n + 129. 2^-128 gives 1, the lowest above
        // the byte kept for zero, and 2^127 would need 256, which does not fit.
        if (!std::isfinite(value) || magnitude < std::ldexp(1.0f, -128) ||
            magnitude >= std::ldexp(1.0f, 127)) {
            continue;
        }
        ASSERT_EQ(unpackSingle(packSingle(value)), value) << std::hexfloat << value;
        ++checked;
    }
    float smallest = std::ldexp(1.0f, -128);
    EXPECT_EQ(packSingle(smallest), bytes({0, 0, 0, 1}));
    EXPECT_EQ(packSingle(std::ldexp(1.0f, -130)), bytes({0, 0, 0, 0})); // too small: zero
}

TEST(RecordPackTest, UnrepresentableSinglesAndShortFieldsAreErrors) {
    // Gives 0 when nothing is thrown, so a call that wrongly succeeds fails the comparison.
    auto errorOf = [](auto action) {
        try {
            action();
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([] { packSingle(std::ldexp(1.0f, 127)); }), err::Overflow);
    EXPECT_EQ(errorOf([] { packSingle(INFINITY); }), err::Overflow);
    EXPECT_EQ(errorOf([] { packSingle(NAN); }), err::Overflow);
    EXPECT_EQ(errorOf([] { unpackSingle("abc"); }), err::IllegalFunctionCall);
    EXPECT_EQ(errorOf([] { unpackInt("a"); }), err::IllegalFunctionCall);
}

// A view of fields that say where they lie and what they hold: numbers are read by the
// number-reading rule wherever they stand in their field, and written by the field's kind.
TEST(RecordPackTest, ViewsWithNumericFieldsReadAndWriteNumbers) {
    RecordView view({{0, 4, Align::Right, FieldKind::Count},
                     {4, 4, Align::Right, FieldKind::Decimal},
                     {10, 3, Align::Left, FieldKind::Count}});
    std::string record = "12   .5 xx7    ";
    EXPECT_EQ(view.count(record, 0), 12);
    EXPECT_DOUBLE_EQ(view.decimal(record, 1), 0.5);
    EXPECT_EQ(view.count(record, 2), 7);
    view.putCount(record, 0, 345);
    view.putDecimal(record, 1, 3.857143); // cut to the field, not rounded
    view.putCount(record, 2, 9);
    // 345 goes to the right of its field, 3.857143 keeps the four characters 3.85, and 9 goes to
    // the left. The xx in bytes 8 and 9 belongs to no field and stays.
    EXPECT_EQ(record, " 3453.85xx9    ");
    view.putDecimal(record, 1, 0.5);
    EXPECT_EQ(view.get(record, 1), "  .5");
    EXPECT_THROW(RecordView(std::vector<FieldSpec>{{-1, 2}}), std::invalid_argument);
}

TEST(RecordPackTest, ViewsLayFieldsEndToEnd) {
    RecordView view({2, 3, 1});
    EXPECT_EQ(view.fieldCount(), 3);
    EXPECT_EQ(view.offset(2), 5);
    std::string record = "abcdefXYZ";
    EXPECT_EQ(view.get(record, 1), "cde");
    view.putRight(record, 1, "7");
    view.putLeft(record, 0, "long text");
    EXPECT_EQ(record, "lo  7fXYZ");
    std::string shortRecord = "ab";
    // Field 2 starts at byte 5, so the two-byte record is first extended with three blanks.
    view.putLeft(shortRecord, 2, "Q");
    EXPECT_EQ(shortRecord, "ab   Q");
    EXPECT_EQ(view.get("ab", 1), "   ");
}

} // namespace
} // namespace il

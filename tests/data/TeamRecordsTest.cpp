/*
 * Pins down how typed records become 60-byte texts and back, and how numbers are held in their
 * text fields. Encoding pads or cuts each assigned text to its field, while decoding keeps the
 * characters as they stand. Above that lie helpers that read, add and store counts, first by field
 * index or directly on characters, then by member pointer. The fast character routines are
 * compared with the plain ones over a large set of inputs, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <string>

#include "data/TeamRecords.h"
#include "services/NumberReading.h"

namespace il {
namespace {

// Alignment belongs to the field, not to its being a number: the player number and RBI are set to
// the left, the block start to the right. Changing a side would alter the stored bytes even though
// the value still reads the same.
TEST(TeamRecords, RosterEntrySetsEachFieldAtItsOffset) {
    RosterEntry e;
    e.LastName = "Carver";
    e.FirstName = "Amos";
    e.MiddleName = "Lee";
    e.Number = "7";
    e.BlockStart = "87";
    e.AvgText = " 333";
    e.RbiText = "12";
    e.PositionCode = "6";
    std::string expected = std::string("Carver           ") // 0-16
                           + "Amos        "                 // 17-28
                           + "Lee    "                      // 29-35
                           + "7 "                           // 36-37
                           + " 87"                          // 38-40
                           + " 333"                         // 41-44
                           + "12  "                         // 45-48
                           + "6"                            // 49
                           + std::string(10, ' ');          // 50-59
    EXPECT_EQ(encode(e), expected);
}

// The number is right-aligned here but left-aligned in the roster entry, and the first name comes
// before the last. The two layouts therefore cannot share offsets or padding.
TEST(TeamRecords, PlayerHeaderAlignsNamesLeftAndCountsRight) {
    PlayerHeader h;
    h.SaveAnswer = "N";
    h.MenuAnswer = "Y";
    h.Number = "7";
    h.FirstName = "Amos";
    h.LastName = "Carver";
    h.MiddleName = "T";
    h.Bats = "S";
    h.Throws = "R";
    h.Position = "6";
    h.Errors = "3";
    h.PutOuts = "41";
    h.Assists = "102";
    std::string expected = std::string("NY") + " 7" + "Amos        " + "Carver           " +
                           "T      " + "SR6" + "   3" + "  41" + " 102" + std::string(5, ' ');
    ASSERT_EQ(expected.size(), 60u);
    EXPECT_EQ(encode(h), expected);
}

TEST(TeamRecords, PitchingTotalsFieldWidths) {
    // Decoding an empty text gives a record of blanks, which serves as a clean start for setting
    // single fields.
    PitchingTotals p = decode<PitchingTotals>("");
    p.InningsText = "6.2";
    p.PctText = "067";
    p.EraInnings = "9";
    p.EraText = "3.85";
    std::string bytes = encode(p);
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes.substr(8, 4), "3.85");
    EXPECT_EQ(bytes.substr(32, 5), "  6.2");
    EXPECT_EQ(bytes.substr(53, 4), " 067");
    EXPECT_EQ(bytes.substr(57, 3), "  9");
}

TEST(TeamRecords, DecodeTakesFieldsAsTheyStand) {
    // AVG right-aligned, G left-aligned, AB blank, R with a lone digit in the middle, the
    // rest zeros and one field cut short by the end of the record.
    std::string bytes = std::string(" 333") + "12  " + "    " + " 4  ";
    for (int i = 0; i < 10; ++i) {
        bytes += "   0";
    }
    bytes += "  1"; // the last field loses its final byte
    // The text is 59 bytes, one short of fifteen fields of four. The missing byte is taken as a
    // blank, so the last field becomes "  1 " and still reads as 1.
    BattingLine b = decode<BattingLine>(bytes);
    EXPECT_EQ(b.Avg, " 333");
    EXPECT_EQ(b.Games, "12  ");
    EXPECT_EQ(b.AtBats, "    ");
    EXPECT_EQ(b.SacrificeFlies, "  1 ");
    EXPECT_EQ(readNumber(b.Avg), 333);
    EXPECT_EQ(readNumber(b.Games), 12);
    EXPECT_EQ(readNumber(b.AtBats), 0);
    EXPECT_EQ(readNumber(b.Runs), 4);
    EXPECT_EQ(readNumber(b.SacrificeFlies), 1);
    // Nothing is realigned on the way through: "12  " stays on the left, and the one difference is
    // the blank that fills the record.
    EXPECT_EQ(encode(b), bytes + " ");
}

TEST(TeamRecords, TextLongerThanItsFieldKeepsItsLeftmostCharacters) {
    RosterEntry e = decode<RosterEntry>("");
    e.LastName = "Featherstonehaughsmith"; // 22 characters into 17
    e.FirstName = "Bartholomew-Jr";        // 14 into 12
    // A right-aligned field is cut on the same side as a name, so 1234 turns into the different
    // number 123. Counts that may be too wide should go through the count setters, which store the
    // largest value that fits. The blank middle name above shows that the excess does not spill
    // into the next field.
    e.BlockStart = "1234";                 // 4 into 3
    std::string bytes = encode(e);
    EXPECT_EQ(bytes.substr(0, 17), "Featherstonehaugh");
    EXPECT_EQ(bytes.substr(17, 12), "Bartholomew-");
    EXPECT_EQ(bytes.substr(29, 7), "       ");
    EXPECT_EQ(bytes.substr(38, 3), "123");
}

// A count is held between 0 and the largest number its field can show before it becomes text. In
// four characters 12345 becomes 9999 and -3 becomes 0, and reading the field gives that limited
// value, not the one passed in.
TEST(TeamRecords, CountsAreStoredAsTheirDigitsWithinTheFieldsWidth) {
    struct Case {
        long value;
        const char* field;
    };
    const Case cases[] = {
        {0, "   0"},
        {7, "   7"},
        {999, " 999"},
        {1000, "1000"},
        {9999, "9999"},
        // Cutting 12345 to its leftmost digits would store 1234; a count below 0 has no sign.
        {12345, "9999"},
        {-3, "   0"},
    };
    for (const Case& c : cases) {
        PitchingTotals p = decode<PitchingTotals>("");
        setCountField(p, fieldIndex(&PitchingTotals::HitsAllowed), c.value);
        EXPECT_EQ(encode(p).substr(37, 4), c.field) << c.value;
        EXPECT_EQ(countField(p, fieldIndex(&PitchingTotals::HitsAllowed)), readCount(c.field));
    }
    // EraInnings has three characters.
    PitchingTotals p = decode<PitchingTotals>("");
    // The limit comes from the field's own width: 1000 would fit four characters but becomes 999
    // in three.
    setCountField(p, fieldIndex(&PitchingTotals::EraInnings), 1000);
    EXPECT_EQ(encode(p).substr(57, 3), "999");
}

// Every field of up to four characters of blanks, digits, signs, points and letters reads as
// readCount reads it; every count from below 0 to beyond the widest is stored as the text
// countText gives it, right-aligned.
TEST(TeamRecords, CountsReadAndStoredWhereTheyStandAreTheFieldsOwn) {
    const std::string alphabet = " 0179-.a";
    for (std::size_t width = 0; width <= 4; ++width) {
        std::size_t combinations = 1;
        for (std::size_t i = 0; i < width; ++i) {
            combinations *= alphabet.size();
        }
        for (std::size_t n = 0; n < combinations; ++n) {
            std::string field;
            // Treats n as a number in base 8 whose digits choose the characters, lowest first.
            // With width 2, n = 10 gives digits 2 and 1, so the field is "10". Width 0 has one
            // combination, the empty field.
            for (std::size_t i = 0, k = n; i < width; ++i, k /= alphabet.size()) {
                field += alphabet[k % alphabet.size()];
            }
            ASSERT_EQ(countIn(field), readCount(field)) << "\"" << field << "\"";
        }
    }
    ASSERT_EQ(countIn("   123456789"), 123456789);
    // Ten digits are compared with readCount rather than with a fixed value, so the quick reader
    // must agree with it on long fields too.
    ASSERT_EQ(countIn("1234567890"), readCount("1234567890"));
    // A count added where it stands leaves what reading, adding and storing it leaves, or
    // leaves the field to that when it is not blanks and then digits.
    for (std::size_t n = 0; n < 8 * 8 * 8 * 8; ++n) {
        std::string field;
        for (std::size_t i = 0, k = n; i < 4; ++i, k /= alphabet.size()) {
            field += alphabet[k % alphabet.size()];
        }
        // The amounts push sums past both ends: -10000 takes every four-character count below 0,
        // and 20000 takes it above 9999, so the limits are tested along with plain sums.
        for (long added : {-10000L, -20L, -1L, 0L, 1L, 7L, 9999L, 20000L}) {
            std::string quick = field;
            std::string slow = field;
            setCountRight(slow.data(), 4, countIn(field) + added);
            // A false result means the field was not touched and the caller must read, add and
            // store it the long way. Ignoring that result would lose the addition.
            if (addToCountRight<4>(quick.data(), added)) {
                ASSERT_EQ(quick, slow) << "\"" << field << "\" + " << added;
            } else {
                ASSERT_EQ(quick, field);
                // For a field of four blanks the search finds nothing and the minimum gives 4, so
                // the next search finds nothing either and a refusal would fail. For " 7 1" it
                // starts at 1 and meets the blank at 2, so a refusal is allowed.
                const std::size_t digits = std::min(field.find_first_not_of(' '), field.size());
                ASSERT_NE(field.find_first_not_of("0123456789", digits), std::string::npos)
                    << "\"" << field << "\" is blanks and then digits";
            }
        }
    }
    for (int width : {1, 3, 4, 5}) {
        for (long value = -3; value <= 100002; ++value) {
            // Filling with x shows that the routine writes the blanks in front as well as the
            // digits. The values run past 99999, beyond the widest field tried.
            std::string field(static_cast<std::size_t>(width), 'x');
            setCountRight(field.data(), width, value);
            ASSERT_EQ(field, fitRight(countText(value, width), width)) << value;
        }
    }
}

// These are checked while compiling, so moving a field stops the build here. The index is a
// field's place in the record counted from 0, not its byte offset: EraInnings is 14 but starts at
// byte 57.
TEST(TeamRecords, FieldsAreFoundByTheirMember) {
    static_assert(fieldIndex(&PitchingTotals::Wins) == 0);
    static_assert(fieldIndex(&PitchingTotals::EraInnings) == 14);
    static_assert(fieldIndex(&BattingTotals::SacrificeFlies) == 14);
    static_assert(fieldIndex(&PlayerHeader::Errors) == 9);
    static_assert(fieldIndex(&RosterEntry::AvgText) == 5);
}

// Numeric fields by name: the season figures are added without converting text by hand, and
// written back in the field's own form.
TEST(TeamRecords, NumericFieldsByName) {
    BattingLine line = decode<BattingLine>(" 250  10  40   5  10");
    EXPECT_EQ(count(line, &BattingLine::Hits), 10);
    addToCount(line, &BattingLine::Hits, 3);
    setCount(line, &BattingLine::AtBats, 44);
    // Hits go from 10 to 13 and at-bats from 40 to 44, while games and runs between them keep
    // their text.
    EXPECT_EQ(encode(line).substr(4, 16), "  10  44   5  13");

    PitchingTotals p = decode<PitchingTotals>("");
    // The decimal is cut to the field's four characters, not rounded: 3.857143 is stored as 3.85,
    // where rounding would give 3.86.
    setDecimal(p, &PitchingTotals::EraText, 3.857143);
    setDecimal(p, &PitchingTotals::InningsText, 6.2);
    EXPECT_EQ(encode(p).substr(8, 4), "3.85");
    EXPECT_EQ(encode(p).substr(32, 5), "  6.2");
    EXPECT_DOUBLE_EQ(decimal(p, &PitchingTotals::InningsText), 6.2);

    // A name is no count, and a count no decimal.
    RosterEntry e;
    // Using a field as the wrong kind compiles and throws when it runs. It is a logic_error
    // because the mistake lies in the calling code, not in the file's data.
    EXPECT_THROW(count(e, &RosterEntry::LastName), std::logic_error);
    EXPECT_THROW(setDecimal(p, &PitchingTotals::Wins, 1.5), std::logic_error);
    EXPECT_EQ(count(decode<RosterEntry>(std::string(38, ' ') + " 87"), &RosterEntry::BlockStart),
              87);
}

// The result is 19 characters: initial, point and the 17-character last name. When the first name
// starts with a blank, two blanks replace the initial and point so that last names still line up
// in a column.
TEST(TeamRecords, RosterNames) {
    RosterEntry e = decode<RosterEntry>("");
    e.LastName = "Carver";
    e.FirstName = "Amos";
    EXPECT_EQ(rosterName(e), "A.Carver           ");
    e.FirstName = " Amos";
    EXPECT_EQ(rosterName(e), "  Carver           ");
    e.LastName = "Featherstonehaugh";
    e.FirstName = "Zeke";
    EXPECT_EQ(rosterName(e), "Z.Featherstonehaugh");
}

TEST(TeamRecords, EndMarker) {
    RosterEntry marker = RosterEntry::endMarker();
    EXPECT_TRUE(marker.isEndMarker());
    EXPECT_EQ(encode(marker), "zzzz" + std::string(56, ' '));
    RosterEntry other = marker;
    // The marker is matched on the whole last name and by case, so a player whose name merely
    // begins with zzzz does not end the roster.
    for (const char* lastName : {"zzzzz", "zzz", " zzzz", "ZZZZ"}) {
        other.LastName = lastName;
        EXPECT_FALSE(other.isEndMarker()) << lastName;
    }
}

} // namespace
} // namespace il

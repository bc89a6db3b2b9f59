#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "domain/PlayerFieldRules.h"

namespace il::domain {
namespace {

TEST(PlayerFieldRules, NamesAndTheEndOfTheRoster) {
    // The sampled codes from 128 up pass as name characters, while 127 is refused along with those
    // below 32.
    for (int code : {32, 65, 126, 128, 130, 164, 255}) {
        EXPECT_TRUE(isNameCharacter(static_cast<std::uint8_t>(code))) << code;
    }
    for (int code : {0, 2, 9, 12, 27, 31, 127}) {
        EXPECT_FALSE(isNameCharacter(static_cast<std::uint8_t>(code))) << code;
    }
    EXPECT_TRUE(endsRoster("zzzz"));
    // Trailing blanks don't count, so a padded field still ends the roster, but one more letter,
    // as in "zzzzb", makes it an ordinary name.
    EXPECT_TRUE(endsRoster("zzzz             "));
    EXPECT_FALSE(endsRoster("zzzzb"));
    EXPECT_FALSE(endsRoster("ZZZZ"));
    EXPECT_FALSE(endsRoster(""));
}

TEST(PlayerFieldRules, NumbersPositionsAndHands) {
    EXPECT_TRUE(isPlayerNumber(0));
    EXPECT_TRUE(isPlayerNumber(98));
    EXPECT_FALSE(isPlayerNumber(99));
    EXPECT_FALSE(isPlayerNumber(-1));
    EXPECT_FALSE(isPlayerNumber(7.5));
    EXPECT_TRUE(isPositionCode("0"));
    EXPECT_TRUE(isPositionCode("9"));
    EXPECT_FALSE(isPositionCode("10"));
    EXPECT_FALSE(isPositionCode(""));
    EXPECT_FALSE(isPositionCode("P"));
    EXPECT_TRUE(isChoice(BatsChoices, "S"));
    EXPECT_FALSE(isChoice(ThrowsChoices, "S"));
    EXPECT_FALSE(isChoice(BatsChoices, "l"));
}

// Texts from outside come into the team file's character set, a byte a character, and go out
// again as they came.
TEST(PlayerFieldRules, TextsBetweenUtf8AndTheTeamFile) {
    struct Case {
        const char* utf8;
        std::optional<std::string> kept;
    } cases[] = {
        {"Smith", "Smith"},
        {"Jos\xC3\xA9", "Jos\x82"}, // é
        {"Pe\xC3\xB1"
         "a",
         "Pe\xA4"
         "a"},                          // ñ
        {"M\xC3\xBCller", "M\x81ller"}, // ü
        {"\xE2\x82\xAC", std::nullopt}, // €: not in the character set
        {"\xE6\x97\xA5", std::nullopt}, // a CJK character
        {"Jos\xE9", std::nullopt},      // Latin-1, not UTF-8
        {"\xC0\xA0", std::nullopt},     // an over-long blank
        {"\x01", std::nullopt},         // a control code has no typed form
        {"", ""},
    };
    for (const Case& c : cases) {
        std::optional<std::string> kept = teamFileText(c.utf8);
        EXPECT_EQ(kept, c.kept) << c.utf8;
        if (kept) {
            EXPECT_EQ(utf8Text(*kept), c.utf8);
        }
    }
}

} // namespace
} // namespace il::domain

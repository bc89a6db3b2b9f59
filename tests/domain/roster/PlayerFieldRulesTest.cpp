/*
 * Checks the roster's field rules at the edges of what they accept; the tests call plain functions
 * and share no state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "domain/roster/PlayerFieldRules.h"

namespace il::domain {
namespace {

TEST(PlayerFieldRules, NamesAndTheEndOfTheRoster) {
    for (int code : {32, 65, 126, 128, 130, 164, 255}) {
        EXPECT_TRUE(isNameCharacter(static_cast<std::uint8_t>(code))) << code;
    }
    // 127 is refused between accepted neighbours 126 and 128, so a lower limit of 32 alone is not
    // enough.
    for (int code : {0, 2, 9, 12, 27, 31, 127}) {
        EXPECT_FALSE(isNameCharacter(static_cast<std::uint8_t>(code))) << code;
    }
    // Blanks after the mark still end the roster; a fifth letter, capitals or an empty name do
    // not.
    EXPECT_TRUE(endsRoster("zzzz"));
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
    // Within 0 to 98, yet refused for its fraction.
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

} // namespace
} // namespace il::domain

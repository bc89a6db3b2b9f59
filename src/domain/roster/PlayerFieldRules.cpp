/*
 * Yes-or-no tests on single field values, independent of one another and without state.
 */
#include "domain/roster/PlayerFieldRules.h"

#include <algorithm>
#include <cmath>

namespace il::domain {

namespace {

constexpr std::uint8_t FirstPrintable = 32;
constexpr std::uint8_t Delete = 127;

} // namespace

bool isNameCharacter(std::uint8_t code) {
    return code >= FirstPrintable && code != Delete;
}

bool endsRoster(std::string_view lastName) {
    return fitLeft(lastName, LastNameWidth) == RosterEntry::EndMarker;
}

bool isPlayerNumber(double value) {
    // The comparison with floor rejects fractions, so 12.5 fails; NaN fails too.
    return value >= 0 && value <= HighestPlayerNumber && value == std::floor(value);
}

bool isPositionCode(std::string_view text) {
    // The size is tested first, so text[0] is not read from an empty text and "10" is refused.
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

bool isChoice(std::span<const std::string_view> choices, std::string_view text) {
    return std::find(choices.begin(), choices.end(), text) != choices.end();
}

} // namespace il::domain

/*
 * Checks single player fields and converts text between UTF-8 and the team file's code page 437.
 * The functions keep no state and can be called in any order.
 */
#include "domain/PlayerFieldRules.h"

#include <algorithm>
#include <cmath>

#include "services/CodePage437.h"
#include "services/Utf8.h"

namespace il::domain {

namespace {

constexpr std::uint8_t FirstPrintable = 32;
constexpr std::uint8_t Delete = 127;

} // namespace

bool isNameCharacter(std::uint8_t code) {
    return code >= FirstPrintable && code != Delete;
}

bool endsRoster(std::string_view lastName) {
    // Fits the name to the field's width first, because the end marker is compared as a whole
    // field.
    return fitLeft(lastName, LastNameWidth) == RosterEntry::EndMarker;
}

bool isPlayerNumber(double value) {
    // The floor test refuses fractions such as 12.5, and NaN fails the first comparison.
    return value >= 0 && value <= HighestPlayerNumber && value == std::floor(value);
}

bool isPositionCode(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

bool isChoice(std::span<const std::string_view> choices, std::string_view text) {
    return std::find(choices.begin(), choices.end(), text) != choices.end();
}

// One character without a code page 437 equivalent refuses the whole text; nothing is replaced or
// dropped.
std::optional<std::string> teamFileText(std::string_view utf8) {
    std::optional<std::u32string> characters = decodeUtf8(utf8);
    if (!characters) {
        return std::nullopt;
    }
    std::string text;
    for (char32_t c : *characters) {
        std::optional<std::uint8_t> code = cp437::fromUnicode(c);
        if (!code) {
            return std::nullopt;
        }
        text += static_cast<char>(*code);
    }
    return text;
}

std::string utf8Text(std::string_view teamFileText) {
    std::string out;
    for (char c : teamFileText) {
        appendUtf8(out, cp437::toUnicode(static_cast<std::uint8_t>(c)));
    }
    return out;
}

} // namespace il::domain

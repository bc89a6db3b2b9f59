#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/TeamRecords.h"

namespace il::domain {

// The rules of a player's fields, as the player form and the roster import both take them.

// The names fit the team file's fields: a last name of at most 17 characters, a first name of
// 12, a middle name of 7 (the roster entry keeps them at the same widths).
inline constexpr int LastNameWidth =
    PlayerHeader::Fields[fieldIndex(&PlayerHeader::LastName)].width;
inline constexpr int FirstNameWidth =
    PlayerHeader::Fields[fieldIndex(&PlayerHeader::FirstName)].width;
inline constexpr int MiddleNameWidth =
    PlayerHeader::Fields[fieldIndex(&PlayerHeader::MiddleName)].width;
static_assert(LastNameWidth == RosterEntry::Fields[fieldIndex(&RosterEntry::LastName)].width &&
              FirstNameWidth == RosterEntry::Fields[fieldIndex(&RosterEntry::FirstName)].width &&
              MiddleNameWidth == RosterEntry::Fields[fieldIndex(&RosterEntry::MiddleName)].width);

// A name's characters are the printable ones of the team file's character set (the PC's, one
// byte a character): codes 32 to 255 but 127. The codes below 32 would reach the printer as its
// control codes.
bool isNameCharacter(std::uint8_t code);
// A name that, set into the last name field, reads as the roster's end marker: a player of
// that name would end the roster where he stands ("zzzzb" does not).
bool endsRoster(std::string_view lastName);

// A uniform number is 0 to 98: the two digits of the field leave 99 out.
inline constexpr int HighestPlayerNumber = 98;
bool isPlayerNumber(double value);

// The position is one digit, 0 (designated hitter) to 9 (right field).
bool isPositionCode(std::string_view text);

// Bats left, right or switch; throws left or right. The form shows them in this order.
inline constexpr std::array<std::string_view, 3> BatsChoices = {"L", "R", "S"};
inline constexpr std::array<std::string_view, 2> ThrowsChoices = {"L", "R"};
bool isChoice(std::span<const std::string_view> choices, std::string_view text);

} // namespace il::domain

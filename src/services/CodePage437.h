#pragma once

#include <cstdint>
#include <optional>

namespace il::cp437 {

// The character the terminal shows for a code of the PC character set.
char32_t toUnicode(std::uint8_t code);

// The code a typed character has in the PC character set, if any. Printable ASCII and the
// letters, signs and pieces of codes 128-255 map back; the glyphs that codes 1-31 and 127
// show do not, since typing them must not produce control characters.
std::optional<std::uint8_t> fromUnicode(char32_t typed);

} // namespace il::cp437

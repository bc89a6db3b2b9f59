#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace il::cp437 {

// The PC character set (code page 437), in which the team files, the league list, the game
// state and the screen keep their text, one code a character; and UTF-8, in which everything
// outside them is written and read: the terminal, the printed PDF pages, the exports and the
// roster import, the game journal and the commands' messages. This is the one converter
// between the two.

// The character the terminal shows for a code of the PC character set.
char32_t toUnicode(std::uint8_t code);

// The code a typed character has in the PC character set, if any. Printable ASCII and the
// letters, signs and pieces of codes 128-255 map back; the glyphs that codes 1-31 and 127
// show do not, since typing them must not produce control characters.
std::optional<std::uint8_t> fromUnicode(char32_t typed);

// Codes as UTF-8 text. Codes 0-127 are ASCII: control codes stay control codes (only the
// screen shows pictures for them), so that every code comes back from fromUtf8 as it was.
std::string toUtf8(std::string_view codes);

struct Conversion {
    std::string codes;   // the text in the code page, when there is no problem
    std::string problem; // why there are no codes: the character or byte, and where
    bool ok() const { return problem.empty(); }
};

// UTF-8 text as codes: ASCII as it is, every other character by fromUnicode, so that the
// codes are those the same text typed at the keyboard gives. Bytes that are not UTF-8, or a
// character the code page does not hold, give a problem instead.
Conversion fromUtf8(std::string_view text);

// A message for a person made of pieces of both kinds, such as a host path as typed beside a
// team file's name in codes: what reads as UTF-8 stays as it is and every other byte is taken
// as a code. Codes 128-255 seldom form UTF-8 (a letter after a frame piece or a Greek
// letter), so a name comes out as it reads; the files are converted exactly, by toUtf8 and
// fromUtf8, never by this. Its result read again is unchanged.
std::string displayText(std::string_view mixed);

} // namespace il::cp437

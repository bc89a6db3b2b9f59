#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace il {

// Appends one character in UTF-8 (the terminal, the PDF pages and the files beside the data
// files all take text that way).
inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character that starts at `at` in well-formed UTF-8, with `at` moved past it; empty (and
// `at` unmoved) for a byte that does not start one: a stray continuation byte, a cut
// sequence, an overlong form, a surrogate or a value above U+10FFFF.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& at);

// The text with every byte that is not part of well-formed UTF-8 shown as U+FFFD (the
// replacement character), for a message that quotes bytes from outside.
std::string replacingBadUtf8(std::string_view text);

} // namespace il

#pragma once

#include <string>
#include <string_view>

namespace il {

// Lower-case letters a-z made capitals; every other character (the PC character set's
// accented letters included) unchanged.
constexpr char toUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}
std::string toUpperAscii(std::string text);
// The same text when letters a-z and A-Z are taken for one another (old names did not depend
// on letter case).
bool sameIgnoringCase(std::string_view a, std::string_view b);

// Capitals A-Z made lower-case letters; every other character unchanged.
constexpr char toLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
std::string toLowerAscii(std::string text);

constexpr bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace il

/*
 * Applies the header's single-character case conversions to whole strings, for changing and for
 * comparing them.
 */
#include "services/Ascii.h"

#include <algorithm>

namespace il {

std::string toUpperAscii(std::string text) {
    for (char& c : text) {
        c = toUpperAscii(c);
    }
    return text;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads a.size() characters from b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return toUpperAscii(x) == toUpperAscii(y);
           });
}

std::string toLowerAscii(std::string text) {
    for (char& c : text) {
        c = toLowerAscii(c);
    }
    return text;
}

} // namespace il

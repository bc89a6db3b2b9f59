/*
 * Folds the bytes one at a time into a 64-bit state that wraps on overflow.
 */
#include "data/FileDigest.h"

#include <cstdint>
#include <cstdio>

namespace il {

std::string fileDigest(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : bytes) {
        // Without the cast, bytes from 0x80 up could sign-extend into the high bits.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

} // namespace il

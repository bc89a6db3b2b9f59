/*
 * Folds bytes one at a time into a 64-bit state and writes it as zero-padded hex; both public
 * functions share one step, so paired digests equal single ones.
 */
#include "data/FileDigest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace il {

namespace {

constexpr std::uint64_t Basis = 14695981039346656037ull;
constexpr std::uint64_t Prime = 1099511628211ull;

std::uint64_t step(std::uint64_t h, char c) {
    // Where char is signed, a byte from 0x80 up would otherwise sign-extend and alter the upper 56
    // bits too.
    return (h ^ static_cast<unsigned char>(c)) * Prime;
}

std::string hex(std::uint64_t h) {
    // Sixteen digits and the closing NUL.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

} // namespace

std::string fileDigest(std::string_view bytes) {
    std::uint64_t h = Basis;
    for (char c : bytes) {
        h = step(h, c);
    }
    return hex(h);
}

std::pair<std::string, std::string> fileDigests(std::string_view a, std::string_view b) {
    std::uint64_t ha = Basis;
    std::uint64_t hb = Basis;
    const std::size_t both = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < both; ++i) {
        ha = step(ha, a[i]);
        hb = step(hb, b[i]);
    }
    // At most one tail loop runs: sizes 5 and 3 leave only a[3] and a[4].
    for (std::size_t i = both; i < a.size(); ++i) {
        ha = step(ha, a[i]);
    }
    for (std::size_t i = both; i < b.size(); ++i) {
        hb = step(hb, b[i]);
    }
    return {hex(ha), hex(hb)};
}

} // namespace il

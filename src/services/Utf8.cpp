/*
 * Decodes UTF-8 one character at a time and refuses malformed sequences. The position moves only
 * on success, which lets replacingBadUtf8 step over a single bad byte and try again from the next.
 */
#include "services/Utf8.h"

namespace il {

namespace {

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& at) {
    if (at >= text.size()) {
        return std::nullopt;
    }
    // Unsigned, because a negative char would pass the test for ASCII below.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0; // below it the form is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // The subtraction cannot wrap, since `at` is below the size here.
    if (text.size() - at < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!continuation(byte)) {
            return std::nullopt;
        }
        c = (c << 6) | (byte & 0x3F);
    }
    // The bytes C0 80 decode to 0, which is below the two-byte minimum of 0x80 and so refused.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    at += length;
    return c;
}

std::string replacingBadUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (nextUtf8(text, at)) {
            out.append(text.substr(start, at - start));
        } else {
            appendUtf8(out, U'\uFFFD');
            // Each bad byte gets its own replacement: a text ending in the cut sequence E2 82 ends
            // in two of them.
            ++at;
        }
    }
    return out;
}

} // namespace il

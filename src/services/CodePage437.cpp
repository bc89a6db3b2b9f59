/*
 * Converts text between one-byte codes and UTF-8, with the Glyphs table indexed by toUnicode and
 * searched by fromUnicode. The strict pair, toUtf8 and fromUtf8, passes codes below 128 through as
 * ASCII and uses the table only from 128 up; fromUtf8 gives up at the first character it cannot
 * place. displayText is the lenient way: it reports no problem, but codes that happen to form
 * UTF-8 are kept as they are.
 */
#include "services/CodePage437.h"

#include <cstdio>

#include "services/CodePage437Table.h"
#include "services/Utf8.h"

namespace il::cp437 {

namespace {
constexpr int FirstHighCode = 128;

std::string characterName(char32_t c) {
    // Holds the longest name: "U+", eight hex digits and the closing zero take 11 characters.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string byteName(unsigned char byte) {
    char name[8];
    std::snprintf(name, sizeof name, "0x%02X", byte);
    return name;
}

} // namespace

char32_t toUnicode(std::uint8_t code) {
    return Glyphs[code];
}

std::optional<std::uint8_t> fromUnicode(char32_t typed) {
    if (typed >= U' ' && typed <= U'~') {
        return static_cast<std::uint8_t>(typed);
    }
    for (int code = FirstHighCode; code < static_cast<int>(Glyphs.size()); ++code) {
        if (Glyphs[static_cast<std::size_t>(code)] == typed) {
            return static_cast<std::uint8_t>(code);
        }
    }
    // Aliases come after the table, so a character that has a code of its own from 128 up keeps it
    // whatever the aliases say.
    for (const Alias& alias : TypedAliases) {
        if (alias.typed == typed) {
            return alias.code;
        }
    }
    return std::nullopt;
}

std::string toUtf8(std::string_view codes) {
    std::string out;
    out.reserve(codes.size());
    for (char c : codes) {
        const auto code = static_cast<std::uint8_t>(c);
        if (code < FirstHighCode) {
            out += c;
        } else {
            appendUtf8(out, toUnicode(code));
        }
    }
    return out;
}

Conversion fromUtf8(std::string_view text) {
    Conversion result;
    int character = 0;
    for (std::size_t at = 0; at < text.size();) {
        ++character;
        const std::size_t start = at;
        std::optional<char32_t> c = nextUtf8(text, at);
        if (!c) {
            // Drops what was converted so far, so that a caller never gets half a text.
            result.codes.clear();
            result.problem = "byte " + byteName(static_cast<unsigned char>(text[start])) +
                             " (character " + std::to_string(character) + ") is not UTF-8";
            return result;
        }
        // Taken before fromUnicode, which has no code for control characters such as a tab (9).
        if (*c < static_cast<char32_t>(FirstHighCode)) {
            result.codes += static_cast<char>(*c);
            continue;
        }
        std::optional<std::uint8_t> code = fromUnicode(*c);
        if (!code) {
            result.codes.clear();
            result.problem = std::string(text.substr(start, at - start)) + " (" +
                             characterName(*c) + ", character " + std::to_string(character) +
                             ") is not in the team files' character set (code page 437)";
            return result;
        }
        result.codes += static_cast<char>(*code);
    }
    return result;
}

std::string displayText(std::string_view mixed) {
    std::string out;
    out.reserve(mixed.size());
    for (std::size_t at = 0; at < mixed.size();) {
        const std::size_t start = at;
        if (nextUtf8(mixed, at)) {
            out.append(mixed.substr(start, at - start));
        } else {
            appendUtf8(out, toUnicode(static_cast<std::uint8_t>(mixed[at])));
            ++at;
        }
    }
    return out;
}

} // namespace il::cp437

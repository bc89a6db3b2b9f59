#include "site/HtmlText.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "services/CodePage437.h"

namespace il::site {

namespace {

// Whether any of the eight bytes of `word` is one of the characters escaped: a byte of
// (word ^ c x 8) is zero where `word` holds c, and (v - 0x01..) & ~v & 0x80.. is not zero
// exactly when a byte of v is.
bool holdsSpecial(std::uint64_t word) {
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    constexpr std::uint64_t Highs = 0x8080808080808080ULL;
    std::uint64_t found = 0;
    for (const std::uint64_t c : {0x26U, 0x3CU, 0x3EU, 0x22U, 0x27U}) { // & < > " '
        const std::uint64_t v = word ^ (Ones * c);
        found |= (v - Ones) & ~v & Highs;
    }
    return found != 0;
}

} // namespace

void appendEscaped(std::string& out, std::string_view text) {
    // Most texts hold nothing to escape: they are copied whole, up to each character that is
    // (found by a table, eight characters at a time past those that are none).
    static constexpr auto Special = [] {
        std::array<bool, 256> special{};
        for (const char c : std::string_view("&<>\"'")) {
            special[static_cast<unsigned char>(c)] = true;
        }
        return special;
    }();
    for (std::size_t at = 0; at < text.size();) {
        std::size_t special = at;
        for (std::uint64_t word = 0; special + sizeof word <= text.size(); special += sizeof word) {
            std::memcpy(&word, text.data() + special, sizeof word);
            if (holdsSpecial(word)) {
                break;
            }
        }
        while (special < text.size() && !Special[static_cast<unsigned char>(text[special])]) {
            ++special;
        }
        out.append(text.substr(at, special - at));
        if (special == text.size()) {
            return;
        }
        at = special + 1;
        switch (text[special]) {
        case '&':
            out += std::string_view("&amp;");
            break;
        case '<':
            out += std::string_view("&lt;");
            break;
        case '>':
            out += std::string_view("&gt;");
            break;
        case '"':
            out += std::string_view("&quot;");
            break;
        default: // the apostrophe
            out += std::string_view("&#39;");
            break;
        }
    }
}

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

std::string fromCodes(std::string_view codes) {
    const std::size_t start = codes.find_first_not_of(' ');
    // A field of blanks alone has nothing to keep; returning here keeps npos out of the substr
    // below.
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t end = codes.find_last_not_of(' ');
    return cp437::toUtf8(codes.substr(start, end - start + 1));
}

namespace {

// The letters beyond ASCII that names hold, as a reader of an address spells them: every
// letter of the PC character set (its accented Latin and its Greek) and the rest of Latin-1.
struct Spelling {
    char32_t letter;
    const char* ascii;
};
constexpr Spelling Spellings[] = {
    {U'\u00C0', "a"},  {U'\u00C1', "a"},  {U'\u00C2', "a"},  {U'\u00C3', "a"}, {U'\u00C4', "a"},
    {U'\u00C5', "a"},  {U'\u00C6', "ae"}, {U'\u00C7', "c"},  {U'\u00C8', "e"}, {U'\u00C9', "e"},
    {U'\u00CA', "e"},  {U'\u00CB', "e"},  {U'\u00CC', "i"},  {U'\u00CD', "i"}, {U'\u00CE', "i"},
    {U'\u00CF', "i"},  {U'\u00D0', "d"},  {U'\u00D1', "n"},  {U'\u00D2', "o"}, {U'\u00D3', "o"},
    {U'\u00D4', "o"},  {U'\u00D5', "o"},  {U'\u00D6', "o"},  {U'\u00D8', "o"}, {U'\u00D9', "u"},
    {U'\u00DA', "u"},  {U'\u00DB', "u"},  {U'\u00DC', "u"},  {U'\u00DD', "y"}, {U'\u00DE', "th"},
    {U'\u00DF', "ss"}, {U'\u00E0', "a"},  {U'\u00E1', "a"},  {U'\u00E2', "a"}, {U'\u00E3', "a"},
    {U'\u00E4', "a"},  {U'\u00E5', "a"},  {U'\u00E6', "ae"}, {U'\u00E7', "c"}, {U'\u00E8', "e"},
    {U'\u00E9', "e"},  {U'\u00EA', "e"},  {U'\u00EB', "e"},  {U'\u00EC', "i"}, {U'\u00ED', "i"},
    {U'\u00EE', "i"},  {U'\u00EF', "i"},  {U'\u00F0', "d"},  {U'\u00F1', "n"}, {U'\u00F2', "o"},
    {U'\u00F3', "o"},  {U'\u00F4', "o"},  {U'\u00F5', "o"},  {U'\u00F6', "o"}, {U'\u00F8', "o"},
    {U'\u00F9', "u"},  {U'\u00FA', "u"},  {U'\u00FB', "u"},  {U'\u00FC', "u"}, {U'\u00FD', "y"},
    {U'\u00FE', "th"}, {U'\u00FF', "y"},  {U'\u00AA', "a"},  {U'\u00BA', "o"}, {U'\u00B5', "m"},
    {U'\u0192', "f"},  {U'\u0393', "g"},  {U'\u0398', "th"}, {U'\u03A3', "s"}, {U'\u03A6', "f"},
    {U'\u03A9', "o"},  {U'\u03B1', "a"},  {U'\u03B4', "d"},  {U'\u03B5', "e"}, {U'\u03C0', "p"},
    {U'\u03C3', "s"},  {U'\u03C4', "t"},  {U'\u03C6', "f"},
};

// The character of UTF-8 `text` at `at`, moving `at` past it; U+FFFD for a byte that does
// not begin a well-formed character (it is passed over alone).
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (more == 0 || at + more > text.size()) {
        return U'\uFFFD';
    }
    char32_t c = lead & (0x3F >> more);
    for (std::size_t i = 0; i < more; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += more;
    return c;
}

// The character in ASCII letters and digits, lower case: itself, its spelling, or nothing.
std::string_view asciiOf(char32_t c, char& own) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        own = static_cast<char>(c);
        return {&own, 1};
    }
    if (c >= 'A' && c <= 'Z') {
        own = static_cast<char>(c - 'A' + 'a');
        return {&own, 1};
    }
    for (const Spelling& s : Spellings) {
        if (s.letter == c) {
            return s.ascii;
        }
    }
    return {};
}

} // namespace

std::string slugOf(std::string_view text) {
    std::string slug;
    bool gap = false;
    for (std::size_t at = 0; at < text.size();) {
        char own = 0;
        const std::string_view ascii = asciiOf(nextCharacter(text, at), own);
        if (ascii.empty()) {
            gap = true;
            continue;
        }
        if (gap && !slug.empty()) {
            slug += '-';
        }
        gap = false;
        slug += ascii;
    }
    return slug.empty() ? "x" : slug;
}

} // namespace il::site

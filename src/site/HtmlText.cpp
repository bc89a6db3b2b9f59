/*
 * Turns raw texts into forms the pages can hold: escaped markup, UTF-8 from the data files'
 * character set, and parts of file names. The functions share no state, and escaped() only gives
 * appendEscaped a string of its own.
 */
#include "site/HtmlText.h"

#include "services/CodePage437.h"

namespace il::site {

void appendEscaped(std::string& out, std::string_view text) {
    // Most texts hold nothing to escape: they are copied whole, up to each character that is.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t special = text.find_first_of("&<>\"'", at);
        out.append(
            text.substr(at, special == std::string_view::npos ? text.size() - at : special - at));
        if (special == std::string_view::npos) {
            return;
        }
        // Going on after the special character keeps anything from being escaped twice: "A&B"
        // copies "A", writes the reference, then copies "B".
        at = special + 1;
        switch (text[special]) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default: // the apostrophe
            out += "&#39;";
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

std::string slugOf(std::string_view text) {
    std::string slug;
    // A gap is only remembered and is written before the next letter or digit, so no "-" starts or
    // ends the slug: " A. B. " gives "a-b". Bytes beyond ASCII count as gaps too.
    bool gap = false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        const bool upper = c >= 'A' && c <= 'Z';
        if (letter || upper) {
            if (gap && !slug.empty()) {
                slug += '-';
            }
            gap = false;
            slug += static_cast<char>(upper ? c - 'A' + 'a' : c);
        } else {
            gap = true;
        }
    }
    return slug.empty() ? "x" : slug;
}

} // namespace il::site

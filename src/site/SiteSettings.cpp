/*
 * Turns the site's kept choices into short key=value text and back, and holds the checks on each
 * value. Reading runs from the file through settingsFrom, which asks titleFault or baseUrlFault
 * about each value and leaves out what they refuse. Writing runs through settingsText, which
 * checks nothing itself, so a new value should pass the same checks before it is kept. No state is
 * shared between the functions.
 */
#include "site/SiteSettings.h"

#include "services/Files.h"

namespace il::site {

namespace {

constexpr std::string_view TitleKey = "title=";
constexpr std::string_view BaseUrlKey = "base-url=";

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond
// U+10FFFF).
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The number of bytes that follow the lead byte; 4 marks a byte that cannot lead. C0 and
        // C1 could only begin overlong forms, and F5 and up would pass U+10FFFF.
        const std::size_t more = c < 0x80                ? 0
                                 : c >= 0xC2 && c < 0xE0 ? 1
                                 : c >= 0xE0 && c < 0xF0 ? 2
                                 : c >= 0xF0 && c < 0xF5 ? 3
                                                         : 4;
        // A sequence cut off by the end of the text is refused here, so the loop below never reads
        // past it.
        if (more == 4 || (more > 0 && i + more >= text.size())) {
            return false;
        }
        // Drops the length bits of the lead byte: for C3 A9, C3 & 3F is 3, and (3 << 6) | 29 gives
        // E9.
        unsigned code = c & (0x7FU >> more);
        for (std::size_t k = 1; k <= more; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (f & 0x3FU);
        }
        // The lead byte alone cannot rule these out: E0 80 80 is overlong, ED A0 80 is a
        // surrogate, and F4 90 80 80 is 110000.
        if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (more == 3 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        i += more + 1;
    }
    return true;
}

} // namespace

std::string settingsText(const SiteSettings& settings) {
    std::string text;
    // An empty value gets no line, and reading gives it back as empty since that is the default.
    if (!settings.title.empty()) {
        text.append(TitleKey).append(settings.title).append("\n");
    }
    if (!settings.baseUrl.empty()) {
        text.append(BaseUrlKey).append(settings.baseUrl).append("\n");
    }
    return text;
}

SiteSettings settingsFrom(std::string_view text) {
    SiteSettings settings;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line end. Without the npos case, end + 1 would wrap to 0 and
        // the loop would never finish.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A refused value leaves the field as it was, so with several title lines the last
        // acceptable one wins.
        if (line.starts_with(TitleKey) && titleFault(line.substr(TitleKey.size())).empty()) {
            settings.title = line.substr(TitleKey.size());
        } else if (line.starts_with(BaseUrlKey) &&
                   baseUrlFault(line.substr(BaseUrlKey.size())).empty()) {
            settings.baseUrl = withEndSlash(std::string(line.substr(BaseUrlKey.size())));
        }
    }
    return settings;
}

SiteSettings readSiteSettings(Files& files) {
    if (!files.probe(SiteSettingsName)) {
        return {};
    }
    return settingsFrom(files.readWhole(SiteSettingsName, 4096));
}

void keepSiteSettings(Files& files, const SiteSettings& settings) {
    files.replaceWhole(SiteSettingsName, settingsText(settings));
}

std::string titleFault(std::string_view title) {
    if (title.size() > TitleLimit) {
        return "is longer than " + std::to_string(TitleLimit) + " bytes";
    }
    for (char c : title) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would count
        // as control characters and every non-ASCII title would be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return "holds a control character (a new line or a tab)";
        }
    }
    return isUtf8(title) ? std::string() : std::string("is not UTF-8 text");
}

std::string baseUrlFault(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        return "does not begin with https:// or http://";
    }
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '&' ||
            c == '\\' || c == '#' || c == '?') {
            return "holds a character an address of pages cannot (a blank, a quote, & < > \\ # ? "
                   "or one beyond ASCII)";
        }
    }
    return {};
}

std::string withEndSlash(std::string url) {
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    return url;
}

std::string leagueTitle(const SiteSettings& settings) {
    return settings.title.empty() ? std::string("League") : settings.title;
}

} // namespace il::site

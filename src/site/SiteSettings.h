#pragma once

#include <string>
#include <string_view>

namespace il {
class Files;
} // namespace il

namespace il::site {

// What publish keeps of a run's choices for the next one, in a small file beside the league
// list: the league's name, which heads every page, and the address the site is put at.
struct SiteSettings {
    std::string title;   // UTF-8, one line; empty: "League"
    std::string baseUrl; // "https://example.org/league/" (ends in "/"); empty: none
    friend bool operator==(const SiteSettings&, const SiteSettings&) = default;
};

inline constexpr const char* SiteSettingsName = "tlxsite.txt";
inline constexpr std::size_t TitleLimit = 100;

// The settings kept in the data folder of `files`; none when the file is absent. RuntimeError
// when it cannot be read. Lines it does not know are passed over.
SiteSettings readSiteSettings(Files& files);
// Keeps the settings for the next run (written whole through Files::replaceWhole).
void keepSiteSettings(Files& files, const SiteSettings& settings);
// The file's text: "title=..." and "base-url=...", a line each.
std::string settingsText(const SiteSettings& settings);
SiteSettings settingsFrom(std::string_view text);

// Why `title` cannot head the pages (a control character, more than TitleLimit bytes, not
// UTF-8), or nothing.
std::string titleFault(std::string_view title);
// Why `url` cannot be the site's address (not http:// or https://, a blank, a quote or a
// character a page would have to escape), or nothing.
std::string baseUrlFault(std::string_view url);
// The address with one "/" at its end.
std::string withEndSlash(std::string url);

// The league's name as the pages show it.
std::string leagueTitle(const SiteSettings& settings);

} // namespace il::site

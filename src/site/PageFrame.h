#pragma once

#include <string>

#include "site/League.h"

namespace il::site {

// What the head of a page says of it.
struct PageHead {
    std::string path;        // the page's place in the site ("teams/bayport.html")
    std::string title;       // its heading
    std::string description; // one sentence, for search engines and shared links
    bool sortable = false;   // loads the script that sorts tables by a heading
    bool searchable = false; // loads the script that filters the player list by name
};

// A whole page around its main part: the document head (UTF-8, the phone's viewport, light
// and dark schemes, the description and the Open Graph tags of a shared link, the one style
// sheet, the feed of results), the league's name leading back to the index, the heading and
// the part itself. Links to the style sheet and the other pages are made relative to the
// page's path, so that the site opens from disk as from any host; with the league's address
// (`league.settings.baseUrl`) the page also names its own whole address.
std::string pageText(const SiteLeague& league, const PageHead& head, const std::string& main);

// What a page's main part is given room for at first: most player and game pages fit in it.
inline constexpr std::size_t PageRoom = std::size_t{1} << 15;

// The link from the page at `from` to the page at `to`, both relative to the site's top.
std::string linkFrom(const std::string& from, const std::string& to);

} // namespace il::site

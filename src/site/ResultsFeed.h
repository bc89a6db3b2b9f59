#pragma once

#include <string>

#include "site/League.h"

namespace il::site {

inline constexpr const char* FeedPath = "results.xml";
inline constexpr const char* SitemapPath = "sitemap.xml";
inline constexpr std::size_t FeedGames = 50;

// The Atom feed of results ("results.xml"): the latest `games` dated games, newest first,
// each with its score and a link to its page. Its addresses are the site's own (relative)
// unless the league's address is kept, when they are whole; an entry's id is its whole address
// then, else a name of the game's page ("urn:inningledger:games/...").
std::string resultsFeed(const SiteLeague& league, std::size_t games = FeedGames);

// "sitemap.xml": each page's address, whole with the league's address, else relative to the
// site's top (for a site opened from disk; a search engine needs --base-url).
std::string sitemap(const SiteLeague& league, const std::vector<std::string>& pages);

// "LAKEVIEW 4, BAYPORT 3": the winner first, the home team first on a tie.
std::string scoreLine(const SiteGame& game);

} // namespace il::site

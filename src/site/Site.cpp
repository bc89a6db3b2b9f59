/*
 * Makes the whole site in a fixed order and passes each file to a callback, so that a caller can
 * store or write it without holding the rest. Pages go through a local helper that also records
 * their paths, while the style sheet, scripts and feed go straight to the callback. The sitemap is
 * built from those recorded paths and therefore has to come last.
 */
#include "site/Site.h"

#include <utility>
#include <vector>

#include "site/CareerTables.h"
#include "site/LeagueTables.h"
#include "site/Pages.h"
#include "site/ResultsFeed.h"
#include "site/SearchScript.h"
#include "site/SortScript.h"
#include "site/StyleSheet.h"

namespace il::site {

void makeSite(const SiteLeague& league,
              const std::function<void(const std::string& path, const std::string& bytes)>& take) {
    std::vector<std::string> pages;
    auto page = [&](const std::string& path, const std::string& bytes) {
        pages.push_back(path);
        take(path, bytes);
    };
    take("style.css", std::string(styleSheet()));
    take("sort.js", std::string(sortScript()));
    take("search.js", std::string(searchScript()));
    page("index.html", indexPage(league));
    page(ResultsPath, resultsPage(league));
    page(HistoryPath, historyPage(league));
    page(EveryPlayerPath, leagueTablesPage(league, false));
    page(QualifiedPath, leagueTablesPage(league, true));
    // A person's lines by season and career, made once for all his stints' pages of a folder.
    std::map<std::pair<const domain::PlayerCareer*, std::string>, std::string> careers;
    for (const SiteTeam& team : league.teams) {
        page(team.page, teamPage(team, league));
        for (std::size_t i = 0; i < team.players.size(); ++i) {
            const SitePlayer& player = team.players[i];
            // Keeps the slash: "players/x.html" gives "players/", and a path without a slash gives
            // an empty folder, as npos + 1 wraps to 0.
            const std::string folder = player.page.substr(0, player.page.rfind('/') + 1);
            // try_emplace adds an empty text only for a new key, so the tables are built on the
            // first stint and reused for later ones. The folder is part of the key, keeping texts
            // for different folders apart.
            auto [part, made] = careers.try_emplace({player.career.get(), folder});
            if (made) {
                appendCareerTables(part->second, league, player);
            }
            page(player.page, playerPage(league, team, player, i + 1, part->second));
        }
    }
    for (const SiteGame& game : league.games) {
        page(game.page, gamePage(league, game));
    }
    take(FeedPath, resultsFeed(league));
    take(SitemapPath, sitemap(league, pages));
}

std::map<std::string, std::string> siteFiles(const SiteLeague& league) {
    std::map<std::string, std::string> files;
    // Should a path come twice, the later bytes replace the earlier.
    makeSite(league,
             [&files](const std::string& path, const std::string& bytes) { files[path] = bytes; });
    return files;
}

} // namespace il::site

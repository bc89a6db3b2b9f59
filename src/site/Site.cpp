#include "site/Site.h"

#include <vector>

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
    for (const SiteTeam& team : league.teams) {
        page(team.page, teamPage(team, league));
        for (std::size_t i = 0; i < team.players.size(); ++i) {
            page(team.players[i].page, playerPage(league, team, team.players[i], i + 1));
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
    makeSite(league,
             [&files](const std::string& path, const std::string& bytes) { files[path] = bytes; });
    return files;
}

} // namespace il::site

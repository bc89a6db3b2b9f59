#include "site/Site.h"

#include "site/Pages.h"
#include "site/SortScript.h"
#include "site/StyleSheet.h"

namespace il::site {

void makeSite(const SiteLeague& league,
              const std::function<void(const std::string& path, const std::string& bytes)>& take) {
    take("style.css", std::string(styleSheet()));
    take("sort.js", std::string(sortScript()));
    take("index.html", indexPage(league));
    take(ResultsPath, resultsPage(league));
    for (const SiteTeam& team : league.teams) {
        take(team.page, teamPage(team, league));
        for (std::size_t i = 0; i < team.players.size(); ++i) {
            take(team.players[i].page, playerPage(league, team, team.players[i], i + 1));
        }
    }
    for (const SiteGame& game : league.games) {
        take(game.page, gamePage(game));
    }
}

std::map<std::string, std::string> siteFiles(const SiteLeague& league) {
    std::map<std::string, std::string> files;
    makeSite(league,
             [&files](const std::string& path, const std::string& bytes) { files[path] = bytes; });
    return files;
}

} // namespace il::site

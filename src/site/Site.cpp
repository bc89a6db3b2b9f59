#include "site/Site.h"

#include "site/Pages.h"
#include "site/SortScript.h"
#include "site/StyleSheet.h"

namespace il::site {

std::map<std::string, std::string> siteFiles(const SiteLeague& league) {
    std::map<std::string, std::string> files;
    files["style.css"] = std::string(styleSheet());
    files["sort.js"] = std::string(sortScript());
    files["index.html"] = indexPage(league);
    for (const SiteTeam& team : league.teams) {
        files[team.page] = teamPage(team, league);
        for (std::size_t i = 0; i < team.players.size(); ++i) {
            files[team.players[i].page] = playerPage(league, team, team.players[i], i + 1);
        }
    }
    for (const SiteGame& game : league.games) {
        files[game.page] = gamePage(game);
    }
    return files;
}

} // namespace il::site

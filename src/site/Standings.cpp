#include "site/Standings.h"

#include <algorithm>
#include <cstdio>

namespace il::site {

std::string pointText(const std::string& decimal) {
    return decimal.rfind("0.", 0) == 0 ? decimal.substr(1) : decimal;
}

std::vector<Standing> standings(const SiteLeague& league) {
    std::vector<Standing> table;
    for (const SiteTeam& team : league.teams) {
        Standing s;
        s.team = &team;
        for (const TeamGame& g : team.games) {
            s.won += g.game.gameResult == 1;
            s.lost += g.game.gameResult == 2;
            s.tied += g.game.gameResult == 3;
        }
        const int decisions = s.won + s.lost;
        // Thousandths in whole numbers, so that the text does not depend on rounding a double.
        const int thousandths = decisions == 0 ? 0 : (s.won * 2000 + decisions) / (2 * decisions);
        char text[16];
        std::snprintf(text, sizeof text, "%d.%03d", thousandths / 1000, thousandths % 1000);
        s.percentage = pointText(text);
        table.push_back(s);
    }
    auto ahead = [](const Standing& a, const Standing& b) {
        // a.won / (a.won + a.lost) > b.won / (b.won + b.lost), cross-multiplied.
        const long left = static_cast<long>(a.won) * (b.won + b.lost);
        const long right = static_cast<long>(b.won) * (a.won + a.lost);
        if ((a.won + a.lost == 0) != (b.won + b.lost == 0)) {
            return a.won + a.lost != 0;
        }
        return left != right ? left > right : a.won > b.won;
    };
    std::stable_sort(table.begin(), table.end(), ahead);
    if (!table.empty()) {
        const Standing first = table.front();
        for (Standing& s : table) {
            const int halves = (first.won - s.won) + (s.lost - first.lost);
            // One character assigned, not the literal "-": GCC 12 warns falsely (-Wrestrict)
            // on copying a short literal into the string here.
            if (halves == 0) {
                s.gamesBehind.assign(1, '-');
            } else {
                s.gamesBehind = std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
                if (halves < 0) {
                    s.gamesBehind.assign(1, '-'); // better in games, not in percentage: level
                }
            }
        }
    }
    return table;
}

} // namespace il::site

#pragma once

#include <string>
#include <vector>

#include "site/League.h"

namespace il::site {

// A team's place in the league from its journal: won, lost and tied games, the winning
// percentage W / (W + L) (ties not counted) and the games behind the first.
struct Standing {
    const SiteTeam* team = nullptr;
    int won = 0;
    int lost = 0;
    int tied = 0;
    std::string percentage;  // ".600", "1.000"; ".000" without decisions
    std::string gamesBehind; // "-" for the first, "2.5"
};

// Best percentage first, then more wins, then the list's order.
std::vector<Standing> standings(const SiteLeague& league);

// A figure of thousandths as a box score shows it: 0.293 is ".293", 1.000 stays.
std::string pointText(const std::string& decimal);

} // namespace il::site

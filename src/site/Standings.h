#pragma once

#include <optional>
#include <string>
#include <vector>

#include "site/League.h"

namespace il::site {

// A won-lost-tied record of some of a team's games.
struct Record {
    int won = 0;
    int lost = 0;
    int tied = 0;
};

// A team's place in the league, as the standings of the reference sites show it. From its
// journal's games when the journal holds its season; else (`fromPitchers`) W and L are the
// sums of its pitchers' wins and losses in the team file and RS the sum of its batters' runs,
// and what only the games can tell (ties, home and away, the last ten, the streak, and the runs
// allowed, which the team file keeps only as earned runs) is not known.
struct Standing {
    const SiteTeam* team = nullptr;
    int won = 0;
    int lost = 0;
    int tied = 0;
    std::string percentage;  // ".600", "1.000"; ".000" without decisions
    std::string gamesBehind; // "-" for the first, "2.5"
    bool fromPitchers = false;
    Record home;
    Record away;
    Record lastTen;     // the last ten games played, by date
    std::string streak; // "W3", "L1", "T1"; empty without games
    int runsScored = 0;
    int runsAllowed = 0; // not known with `fromPitchers`
    // The record the runs would give, (RS^1.83 / (RS^1.83 + RA^1.83)) x (W + L), rounded; none
    // without runs, or without the runs allowed.
    std::optional<Record> expected;
};

// The exponent of the expected record from runs scored and allowed.
inline constexpr double PythagoreanExponent = 1.83;

// Best percentage first, then more wins, then the list's order.
std::vector<Standing> standings(const SiteLeague& league);

// The day of the latest game of the league's journals; empty without one.
std::string standingsThrough(const SiteLeague& league);

// A figure of thousandths as a box score shows it: 0.293 is ".293", 1.000 stays.
std::string pointText(const std::string& decimal);

} // namespace il::site

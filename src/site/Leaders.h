#pragma once

#include <string>
#include <vector>

#include "site/League.h"

namespace il::site {

struct Leader {
    const SiteTeam* team = nullptr;
    const SitePlayer* player = nullptr;
    std::string value; // as the page shows it
    std::string rank;  // "1", "2", or "T-3" for each of the players tied at third
};

// The first few of the league in one figure, among the players who qualify for it.
struct LeaderBoard {
    std::string id;      // "leaders-avg"
    std::string figure;  // "AVG", the export's column
    std::string caption; // "Batting average"
    std::vector<Leader> leaders;
};

// The rate figures need a minimum: per game of the player's team, this many plate
// appearances (AB + BB + SH + SF) for AVG, OBP and SLG, and this many innings for ERA.
inline constexpr double PlateAppearancesPerTeamGame = 3.1;
inline constexpr double InningsPerTeamGame = 1.0;
inline constexpr int LeadersShown = 5;

// Whether the player has the plate appearances to rank in AVG, OBP, SLG and OPS, and the
// innings to rank in ERA.
bool qualifiesToBat(const SiteTeam& team, const SitePlayer& player);
bool qualifiesToPitch(const SiteTeam& team, const SitePlayer& player);

// On-base plus slugging, from the player's counts (not from the rounded OBP and SLG), and as
// the pages show it (".812", "1.045").
double onBasePlusSlugging(const SitePlayer& player);
std::string opsText(const SitePlayer& player);

// AVG OBP SLG OPS HR RBI SB, then ERA W SO SV, each ranked on the unrounded figure: the first
// LeadersShown, and every player tied with the last of them; the tied in the order of the
// league list and roster, each ranked "T-" and the place they share.
std::vector<LeaderBoard> leaderBoards(const SiteLeague& league);

} // namespace il::site

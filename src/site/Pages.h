#pragma once

#include <string>

#include "site/League.h"

namespace il::site {

// The pages of the site, each as its whole text. Every figure of a team's and a player's
// season comes from the export tables; every game's from the journal.

// "index.html": the standings, the leaders with their minimums, the teams.
std::string indexPage(const SiteLeague& league);
// The team's season batting and pitching tables and its game log.
std::string teamPage(const SiteTeam& team, const SiteLeague& league);
// One game: the line score by inning, both sides' lines where the league has them, the
// decisions, the game-winning RBI, the umpires and scorers.
std::string gamePage(const SiteLeague& league, const SiteGame& game);
// "results.html": every game of the season by date, its score, its decisions and its proof.
inline constexpr const char* ResultsPath = "results.html";
std::string resultsPage(const SiteLeague& league);
// "history.html": each season of the league, the closed ones and the open one, with its
// standings and leaders.
inline constexpr const char* HistoryPath = "history.html";
std::string historyPage(const SiteLeague& league);
// A player's season line, his lines of every season and career (`careerPart`, as
// appendCareerTables gives it), and his lines game by game.
std::string playerPage(const SiteLeague& league, const SiteTeam& team, const SitePlayer& player,
                       std::size_t slot, const std::string& careerPart);

// A team name shown with a link to its page from `from`, when the league has it.
std::string teamLink(const SiteLeague& league, const std::string& name, const std::string& from);

} // namespace il::site

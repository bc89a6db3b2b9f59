#pragma once

#include <string>

#include "site/League.h"

namespace il::site {

// The whole league's batting and pitching tables, one row a player, sortable by a heading,
// with a box that filters them by name where script runs. Two pages, linked to each other so
// that the choice works without script: every player, and only those who qualify for the
// rate figures (the leaders' minimums).
inline constexpr const char* EveryPlayerPath = "players.html";
inline constexpr const char* QualifiedPath = "qualified.html";

std::string leagueTablesPage(const SiteLeague& league, bool qualifiedOnly);

} // namespace il::site

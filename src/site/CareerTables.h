#pragma once

#include <string>

#include "site/League.h"

namespace il::site {

// The player page's lines of every season of the league (the closed ones and the open one)
// and his career line, batting and pitching, in the export's columns and the pages' number
// style. A season he played no game in has no line; a person without a game in any season
// gets a sentence saying so.
// The part is the same on each page of one person in one folder (his stints on several
// teams), so that the site makes it once.
void appendCareerTables(std::string& out, const SiteLeague& league, const SitePlayer& player);

// A season's name as the pages show it: the open season as "Current", or by its own name
// when the league's folder is a closed season.
std::string seasonShown(const SiteLeague& league, const std::string& season);

} // namespace il::site

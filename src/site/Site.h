#pragma once

#include <map>
#include <string>

#include "site/League.h"

namespace il::site {

// Every file of the site by its path from the site's top ("index.html", "style.css",
// "teams/bayport.html" ...), the same bytes for the same league.
std::map<std::string, std::string> siteFiles(const SiteLeague& league);

} // namespace il::site

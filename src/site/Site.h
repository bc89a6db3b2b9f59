#pragma once

#include <functional>
#include <map>
#include <string>

#include "site/League.h"

namespace il::site {

// Every file of the site, handed to `take` one at a time as it is made, with its path from
// the site's top ("index.html", "style.css", "teams/bayport.html" ...): the same bytes for the
// same league, in the same order.
void makeSite(const SiteLeague& league,
              const std::function<void(const std::string& path, const std::string& bytes)>& take);

// The same files gathered by path.
std::map<std::string, std::string> siteFiles(const SiteLeague& league);

} // namespace il::site

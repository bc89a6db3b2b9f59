#pragma once

#include <string>

#include "site/League.h"

namespace il::site {

// The few figures a reader looks for first, before the wide season tables, narrow enough for
// a phone: AVG, HR, RBI and OPS of each player who has batted ("batting-short"), W-L, ERA and
// SO of each who has pitched ("pitching-short"). Nothing when no one has.
void appendShortLines(std::string& out, const SiteTeam& team);

} // namespace il::site

#pragma once

#include <string>

#include "site/League.h"

namespace il::site {

// The few figures a reader looks for first, before the wide season tables, narrow enough for
// a phone: AVG, HR, RBI and OPS of each player who has batted ("batting-short"), W-L, ERA and
// SO of each who has pitched ("pitching-short"), in the pages' number style. Nothing when no
// one has. The team page's list every player, each linked from it.
void appendShortLines(std::string& out, const SiteTeam& team);
// The same of one player, for his own page (no links).
void appendPlayerShortLines(std::string& out, const SitePlayer& player);

} // namespace il::site

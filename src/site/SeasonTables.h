#pragma once

#include <string>
#include <vector>

#include "site/HtmlTable.h"
#include "site/League.h"

namespace il::site {

// The season tables of the team and player pages: the export's columns, headed by the
// export's names (`figures`, the league's), each figure the export's text.
std::vector<Column> seasonColumns(const std::vector<std::string>& figures, bool pitching);
std::vector<Cell> seasonCells(const SitePlayer& player, bool pitching, const std::string& from);

// The position code's short name: 1 is "P", 0 "DH".
std::string positionName(const std::string& code);

// Whether the player's pitching row holds anything.
bool hasPitched(const SitePlayer& player);

} // namespace il::site

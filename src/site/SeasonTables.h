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

// The export's text of a figure in the pages' style: AVG, OBP and SLG as ".244", PCT from
// the row's W and L as ".600", ERA "-" without innings (NumberStyle); the counts as they are.
std::string figureShown(const ExportRow& row, const std::string& column, const std::string& text);

// What the season's BB is: the team file keeps the walks and the hit-by-pitch in one count.
inline constexpr const char* BattingWalksTitle = "Walks, hit by pitch included";

// The season's plate appearances as the team file counts them: AB + BB (with the hit-by-pitch)
// + SH + SF. A player without one is left out of the batting tables.
int plateAppearances(const SitePlayer& player);

// The notes below a season table: what its BB holds (batting), or the ERA rule of the team
// data base and, for `players`, where its figure differs from rounding (pitching).
void appendSeasonNotes(std::string& out, const std::vector<const SitePlayer*>& players,
                       bool pitching);

// The position code's short name: 1 is "P", 0 "DH".
std::string positionName(const std::string& code);

// Whether the player's pitching row holds anything.
bool hasPitched(const SitePlayer& player);

} // namespace il::site

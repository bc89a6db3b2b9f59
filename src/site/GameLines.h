#pragma once

#include <string>
#include <vector>

#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "site/HtmlTable.h"

namespace il::site {

// The columns of one game's batting and pitching lines, as the box score shows them.
std::vector<Column> gameBattingColumns();
std::vector<Column> gamePitchingColumns();

// The figures of roster slot `slot` in those columns, added to the end of `row`.
void appendGameBattingCells(std::vector<Cell>& row, const GameState& game, domain::Slot slot);
void appendGamePitchingCells(std::vector<Cell>& row, const GameState& game, domain::Slot slot);
// How many cells those are.
std::size_t gameBattingCellCount();
std::size_t gamePitchingCellCount();
// A slot with any line in the game (batting, fielding or pitching): a row of the batting
// table, which holds the fielding, so that its put-outs, assists and errors are counted.
bool playedInGame(const GameState& game, domain::Slot slot);
// A slot with a pitching line: a row of the pitching table.
bool pitched(const GameState& game, domain::Slot slot);

// "W", "L", "S" or nothing, from the pitching line.
std::string decision(const GameState& game, domain::Slot slot);

// The "Totals" row below the rows of a table of game lines: the figures of the columns from
// `firstFigure` to before `end` added up (innings in outs: 6.2 and 2.2 are 9.1), the columns
// before them blank.
std::vector<Cell> totalsRow(const std::vector<std::vector<Cell>>& rows, std::size_t firstFigure,
                            std::size_t end = static_cast<std::size_t>(-1));

// The game's innings pitched in the files' notation (6.2), from the game state's value.
std::string inningsShown(double innings);

} // namespace il::site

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

// The figures of roster slot `slot` in those columns; a slot that batted or pitched at all.
std::vector<Cell> gameBattingCells(const GameState& game, domain::Slot slot);
std::vector<Cell> gamePitchingCells(const GameState& game, domain::Slot slot);
bool batted(const GameState& game, domain::Slot slot);
bool pitched(const GameState& game, domain::Slot slot);

// "W", "L", "S" or nothing, from the pitching line.
std::string decision(const GameState& game, domain::Slot slot);

// The game's innings pitched in the files' notation (6.2), from the game state's value.
std::string inningsShown(double innings);

} // namespace il::site

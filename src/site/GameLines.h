#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/Innings.h"
#include "domain/game/GameColumns.h"
#include "site/HtmlTable.h"

namespace il::site {

// The columns of one game's batting and pitching lines, as the box score shows them.
std::vector<Column> gameBattingColumns();
std::vector<Column> gamePitchingColumns();

// The figures of roster slot `slot` in those columns, as the next cells of `row`.
void writeGameBattingCells(TableWriter& row, const GameState& game, domain::Slot slot);
void writeGamePitchingCells(TableWriter& row, const GameState& game, domain::Slot slot);

// The "Totals" row below a table of game lines: each column of those lines added up over the
// rows, as the figures are shown (a start is 1 whatever the count; innings in outs, so that
// 6.2 and 2.2 are 9.1).
class GameLineTotals {
  public:
    void addBatting(const GameState& game, domain::Slot slot);
    void addPitching(const GameState& game, domain::Slot slot);
    // The totals of the columns of writeGameBattingCells, and of writeGamePitchingCells from
    // its GS on (the decision, a text, is the caller's).
    void writeBatting(TableWriter& row) const;
    void writePitching(TableWriter& row) const;

  private:
    std::array<long, GameState::BatterColumns + 1> batting_{};   // by BatterColumn
    std::array<long, GameState::PitcherColumns + 1> pitching_{}; // by PitcherColumn
    long starts_ = 0;
    Innings innings_;
};

// A slot with any line in the game (batting, fielding or pitching): a row of the batting
// table, which holds the fielding, so that its put-outs, assists and errors are counted.
bool playedInGame(const GameState& game, domain::Slot slot);
// A slot with a pitching line: a row of the pitching table.
bool pitched(const GameState& game, domain::Slot slot);

// "W", "L", "S" or nothing, from the pitching line.
std::string decision(const GameState& game, domain::Slot slot);

// The game's innings pitched in the files' notation (6.2), from the game state's value.
std::string inningsShown(double innings);

} // namespace il::site

#pragma once

#include <array>

#include "domain/game/GameColumns.h"

namespace il::teamupdate {

// One of the line score's three layouts. Games of up to 12 innings get wide cells, longer
// ones narrow cells; past 15 innings the grid shows 15 at a time and scrolls.
struct LineScoreLayoutKind {
    int upToInnings;  // the longest game the layout takes
    int mostShown;    // innings shown at once
    int spacing;      // columns from one separator to the next
    int numberOffset; // a "##" number starts this far left of its cell's separator
    int cursorOffset; // the cell's cursor column, left of its separator
    int cellOffset;   // the cell's first column, left of its separator
};

inline constexpr std::array<LineScoreLayoutKind, 3> LineScoreLayouts = {{
    {12, 12, 5, 3, 2, 4},
    {15, 15, 4, 2, 1, 3},
    {40, 15, 4, 2, 1, 3},
}};

// The grid for a game of n innings (1 to 40): its grid columns are the innings shown and,
// last, the total column.
class LineScoreLayout {
  public:
    static constexpr int FrameLeft = 12;
    static constexpr int FirstRow = 18; // screen row of the first line score row (Runs)
    static constexpr int Rows = GameState::LineRows;

    explicit LineScoreLayout(int innings);

    int innings() const { return innings_; }
    int shown() const { return kind_->mostShown < innings_ ? kind_->mostShown : innings_; }
    int gridColumns() const { return shown() + 1; }
    int totalColumn() const { return gridColumns(); }
    bool scrolls() const { return innings_ > shown(); }
    int innerWidth() const { return kind_->spacing * gridColumns() - 1; }
    int frameRight() const { return FrameLeft + innerWidth() + 1; }

    int separator(int column) const { return FrameLeft + kind_->spacing * column; }
    int numberColumn(int column) const { return separator(column) - kind_->numberOffset; }
    int cursorColumn(int column) const { return separator(column) - kind_->cursorOffset; }
    int cellStart(int column) const { return separator(column) - kind_->cellOffset; }
    // Headers, " T" and the totals all start three columns left of their separator.
    int headerColumn(int column) const { return separator(column) - 3; }
    static int screenRow(domain::LineRow row) {
        return FirstRow + static_cast<int>(domain::index(row)) - 1;
    }

  private:
    int innings_;
    const LineScoreLayoutKind* kind_;
};

} // namespace il::teamupdate

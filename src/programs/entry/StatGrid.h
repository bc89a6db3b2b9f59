#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ScreenText.h"
#include "programs/entry/GridTones.h"
#include "services/Key.h"

namespace il {
struct Services;
class Console;
} // namespace il

namespace il::entry {

// Where a value is written and through which mask ("#", "##", "##.#").
struct Placed {
    int column = 0; // 0: not shown
    std::string_view mask;
};

// One column of the grid, in screen order.
struct GridColumn {
    int cursorColumn; // the cell's last character; the cursor stands here
    Placed cell;
    Placed total; // on the totals bar, row 3
};

// The values in which the batter and the pitcher grids differ.
struct GridProfile {
    ScreenText title;
    std::string_view headingLine; // at row 5, column 22
    std::span<const GridColumn> columns;
    std::string_view savePrompt; // at row 24, column 12
    int messageWidth;            // row 24 cleared from column 1
    std::string_view endOfFileMessage;
    std::span<const Tone> lastPageTones;
    std::span<const Tone> savePromptDigitTones;
    std::span<const Tone> savePromptBackspaceTones;
    std::span<const Tone> meaninglessKeyTones;
    std::span<const Tone> nothingToEraseTones;
};

// One roster row: the initial text (two characters, or none) and the 17-character last name.
struct GridPlayer {
    std::string initial;
    std::string lastName;
};

// The cell Enter was pressed on.
struct GridCell {
    int player;    // roster slot, 1 to RosterCount
    int screenRow; // where the player's row stands
    int column;    // 1 to the number of columns
};

// What the calling program supplies: values, totals and its rules.
class GridRules {
  public:
    virtual ~GridRules() = default;
    virtual double cellValue(int player, int column) const = 0;
    // Writes the team totals on row 3 in the colours already set.
    virtual void drawTotals() = 0;
    // Whether the point reaches accepts() at all; elsewhere it is a key without meaning.
    virtual bool takesPoint(int column, std::string_view buffer) const {
        (void)column;
        (void)buffer;
        return false;
    }
    // Whether `typed` may be added to the buffer; a refusal sounds the program's tones.
    virtual bool accepts(int column, std::string_view buffer, char typed) = 0;
    // Puts the buffer's number into the game state, runs the program's checks and shows the
    // totals. Returns the column the grid advances from (the cell's own, or the one a check
    // chose so that the cursor lands where the check wants it).
    virtual int store(const GridCell& cell, std::string_view buffer) = 0;
    // Every Esc.
    virtual void markUpdated() = 0;
    // Enter on the save prompt: the program's exit.
    [[noreturn]] virtual void leave() = 0;
};

// The paged statistics grid of the batter and pitcher entries: one row per player, a bar of
// team totals, a cursor moved cell by cell, typed numbers stored with Enter, and the save
// prompt behind Esc.
class StatGrid {
  public:
    // The roster is kept by reference and must outlive the grid; at most 80 players are shown.
    StatGrid(Services& sv, const GridProfile& profile, const std::vector<GridPlayer>& roster,
             GridRules& rules);

    // Draws page 1, selects row 1, column 1 and takes keys until the rules leave.
    [[noreturn]] void run();

  private:
    enum class RowLook { Normal, Selected };

    int columnCount() const { return static_cast<int>(profile_.columns.size()); }
    int rosterCount() const;
    int lastPage() const;
    int rowsHere() const;
    int currentPlayer() const;
    const GridColumn& currentColumn() const;

    void drawPage();
    void drawRow(int pageRow, RowLook look);
    void placeCursor();
    void clearMessage();
    void restoreCursorAfterMessage();

    void changeRow(int pageRow);
    void changePage(int page);
    void emptyBuffer() { buffer_.clear(); }

    void editingKey(Key key);
    void savePromptKey(Key key);

    void moveUp();
    void moveDown();
    void pageDown();
    void pageUp();
    void moveRight();
    void moveLeft();
    void storeCell();
    void typeCharacter(char typed);
    void eraseCharacter();
    void writeBuffer();
    void openSavePrompt();
    void closeSavePrompt();

    Services& sv_;
    Console& con_;
    const GridProfile& profile_;
    const std::vector<GridPlayer>& roster_;
    GridRules& rules_;

    int page_ = 1;
    int pageRow_ = 1;
    int column_ = 1;
    std::string buffer_;
    bool savePrompt_ = false;
};

} // namespace il::entry

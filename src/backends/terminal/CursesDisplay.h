#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string>

#include "backends/terminal/ScreenDump.h"
#include "backends/terminal/TerminalFrame.h"
#include "backends/terminal/TerminalLook.h"
#include "services/Console.h"

namespace il {

// Shows the screen model on the terminal (ncursesw must be up). The display keeps what the
// terminal holds and sends only the cells that differ, with the cursor moves and attribute
// changes between them, as one frame: one write(2) for each present() that changed anything
// and none for one that changed nothing. The terminal library's own screen update is not
// used: it writes a line at a time and ends every update with an attribute reset that the
// next one undoes. Every cell the terminal holds is as the model has it, glyph, colours and
// attributes, a blank's foreground too. The model sits at the top-left of a larger terminal; a
// terminal smaller than the model shows a notice instead until it is large enough.
class CursesDisplay final : public Display {
  public:
    struct Options {
        int outputFd = 1;               // the terminal
        bool colour = true;             // false: shown as on a terminal without colours
        std::optional<ScreenDump> dump; // the model is also written to it after each change
    };

    explicit CursesDisplay(Options options);

    void present(const Console& screen) override;
    // The terminal changed size: shows the notice, or has the next present() draw the
    // whole screen again.
    void resized();
    // The terminal was someone else's for a while (the system was suspended): `preamble` puts
    // it back in the screen's modes, and the next present() sends it with the whole screen.
    void regained(const std::string& preamble);
    void beep();
    // `action` runs once, just after the first frame (the screen or the notice) has gone out.
    void afterFirstFrame(std::function<void()> action) { afterFirstFrame_ = std::move(action); }
    // The "too small" notice hides the screen model.
    bool showsNotice() const { return active_ && tooSmall_; }
    // Gives the terminal its normal attributes and cursor back; nothing more is drawn until
    // regained().
    void stop();

  private:
    static constexpr std::size_t CellCount = Console::Rows * Console::Columns;
    // The cursor as the terminal shows it: where, and its shape (0 hidden, 1 normal, 2 block).
    struct Cursor {
        int row = 1;
        int col = 1;
        int shape = 0;
        friend bool operator==(const Cursor&, const Cursor&) = default;
    };
    // The terminal's cursor moves and margins, looked up once: a frame asks for them at every
    // cell it draws.
    struct Moves {
        const char* address = nullptr; // cup, which every usable terminal has
        const char* column = nullptr;  // hpa
        const char* row = nullptr;     // vpa
        const char* right = nullptr;   // cuf1
        const char* left = nullptr;    // cub1
        const char* down = nullptr;    // cud1
        const char* rightBy = nullptr; // cuf
        const char* leftBy = nullptr;  // cub
        const char* downBy = nullptr;  // cud
        const char* upBy = nullptr;    // cuu
        const char* home = nullptr;    // cr
        const char* topLeft = nullptr; // home
        bool automaticMargins = false; // am
    };
    static Moves movesOfTerminal();
    // How the terminal blanks many cells at once, looked up once.
    struct Erases {
        const char* lineEnd = nullptr;   // el
        const char* screenEnd = nullptr; // ed
        const char* chars = nullptr;     // ech
        bool keepBackground = false;     // bce: erased cells take the background in force
    };
    static Erases erasesOfTerminal();
    // Where the terminal's cursor is: rows and columns from 1; row 0 when it is not known.
    struct Position {
        int row = 0;
        int col = 0;
        // The cursor is past the end of the row above, with automatic margins: a glyph written
        // lands here, but nothing else (a move, an erase) can count on it.
        bool wrapping = false;
    };
    // (row, col) is the bottom-right cell of a terminal of exactly the model's size with
    // automatic margins: a glyph written there plainly would scroll the screen.
    bool scrollsAt(int row, int col) const;
    // Where the cursor is after a glyph in the last column of `row`.
    Position afterRow(int row) const;
    // Where the glyphs written from the cursor on would reach (row, col) within a few cells, on
    // its row or from the end of the row above; nullopt when they would not.
    std::optional<Position> gapStart(int row, int col) const;
    // The cell after `cell`, reading on to the next row.
    static Position nextCell(const Position& cell);

    bool terminalFits() const;
    TerminalLook lookOf(const Cell& cell) const;
    // An erase in the cell's own look shows the cell: a blank without attributes whose colours
    // the terminal's erases give.
    bool erasable(const Cell& cell) const;
    // The same erase shows both cells.
    bool erasedAlike(const Cell& a, const Cell& b) const;
    // The first row from which every cell to the end of the screen is shown by one erase in
    // the look of the screen's last cell; Rows + 1 when there is none.
    int blankBottomOf(const Console& screen) const;
    // Which cells of a row differ from what the terminal shows, by column from 1.
    using RowChanges = std::array<bool, Console::Columns + 1>;
    // Sends what changed on the row (every cell when `everyCell`); false when nothing did.
    bool drawRow(const Console& screen, int row, bool everyCell);
    // Sends the changed cells of the row up to column `written`, each stretch of them the way
    // that costs the fewest bytes: written, repeated or erased.
    void drawChangedCells(const Console& screen, int row, const RowChanges& differs, int written);
    // The length of the run of the cell at (row, col) repeated among the changed cells up to
    // `written` (and, `throughUnchanged`, through unchanged written cells of exactly its look
    // to changed ones beyond), when sending it once with a count is worth it; 0 otherwise.
    int repeatedRun(const Console& screen, int row, int col, const RowChanges& differs, int written,
                    bool throughUnchanged) const;
    // The last changed cell of the stretch of blanks from (row, col) that one erase shows; 0
    // when the cell cannot be erased.
    int erasedStretchEnd(const Console& screen, int row, int col, const RowChanges& differs,
                         int written) const;
    void drawCell(int row, int col);
    // `count` copies of the cell at (row, col) with one repeat.
    void repeatCell(int row, int col, int count);
    // Blanks `count` cells from (row, col) in the look of the first, the cursor staying there.
    void eraseCells(int row, int col, int count);
    // Blanks from (row, col) to the end of the row, or of the screen, in that cell's look.
    void eraseToEnd(int row, int col, bool screenEnd);
    // The bottom-right cell of a terminal of exactly the model's size, which a terminal with
    // automatic margins would scroll away if it were simply written.
    void drawLastCell();
    // Writes the glyph of the cell at (row, col) where the cursor puts it.
    void writeGlyph(int row, int col);
    // The `count` cells from (row, col) were erased, or written.
    void markErased(int row, int col, int count, bool erased);
    void useAttributes(const Cell& cell);
    // The bytes that take the cursor from where it is to (row, col).
    std::string bestMove(int row, int col) const;
    // The shortest move along a row from column `from` to column `to`.
    std::string alongRow(int from, int to) const;
    // Takes the cursor to (row, col), by `move` when those bytes are already worked out;
    // `glyphNext` when a glyph is written there next.
    void moveTo(int row, int col, const std::string* move = nullptr, bool glyphNext = false);
    void showCursor(const Cursor& cursor);
    void clearTerminal();
    // Clears the terminal for a screen drawn whole: in the look of its commonest blank when an
    // erase can give it, so that only the other cells are sent. False when every cell must be
    // sent.
    bool clearTerminalFor(const Console& screen);
    void showNotice();
    void send();

    LookWriter look_;
    Moves moves_;
    Erases erases_;
    const char* repeat_ = nullptr; // rep: a character and how many times
    std::optional<ScreenDump> dump_;
    TerminalFrame frame_;
    std::array<Cell, CellCount> shown_{}; // what the terminal holds
    // The cells an erase left. An erase gives the background in force but, as terminals differ,
    // the foreground in force or the terminal's own: a repeat runs on only through unchanged
    // cells that were written, as over an erased one it could change what the terminal holds.
    std::bitset<CellCount> erased_;
    Position at_; // the terminal's cursor
    Cursor shownCursor_;
    bool cursorKnown_ = false; // the terminal's cursor shape and place match shownCursor_
    bool stale_ = true;        // every cell must be drawn again
    bool tooSmall_ = false;
    bool active_ = true;
    std::function<void()> afterFirstFrame_;
};

} // namespace il

#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <string>
#include <utility>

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
// next one undoes. A cell counts as changed when it looks different: a blank shows only its
// background, so one whose foreground alone changed is not sent, and a blank may be written in
// a foreground that saves a colour change; under and about a shown cursor (some terminals draw
// a block in the cell's foreground) a blank keeps its own. The model sits at the top-left of a
// larger terminal; a terminal smaller than the model shows a notice instead until it is large
// enough.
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
    // The shown cursor's cell of `screen`, and the stretch of its row in the same look about it:
    // a field being typed into, whose blanks the cursor moves on to next.
    void findCursorStretch(const Console& screen);
    // The cell is written in its own look, a blank's foreground too: it is in the stretch of a
    // shown cursor, which some terminals draw as a block in the cell's foreground.
    bool keepsOwnLook(std::size_t cell) const;
    // The two cells look the same on the terminal: a blank shows only its background.
    bool showsAlike(const Cell& a, const Cell& b) const;
    // The cell written in `look` shows as itself.
    bool showsIn(const Cell& cell, const TerminalLook& look) const;
    // The look a blank of look `blank` is written or erased in: the look in force when that
    // shows it, else its background with the foreground in force or that of the glyph `next`
    // written after it, whichever costs fewer bytes with the change to `next`.
    TerminalLook blankLook(const TerminalLook& blank,
                           const std::optional<TerminalLook>& next) const;
    // How many blanks of the look of the blank at (row, col) stand together there on its row.
    int sameLookBlanks(int row, int col) const;
    // The look of the first glyph after (row, col) that is not a blank, on its row or the next.
    std::optional<TerminalLook> nextGlyphLook(int row, int col) const;
    // An erase in the cell's own look shows the cell: a blank whose background the terminal's
    // erases give.
    bool erasable(const Cell& cell) const;
    // The same erase shows both cells.
    bool erasedAlike(const Cell& a, const Cell& b) const;
    // The first row from which every cell to the end of the screen is shown by one erase in
    // the look of the screen's last cell; Rows + 1 when there is none.
    int blankBottomOf(const Console& screen) const;
    // Which cells of a row differ from what the terminal shows, by column from 1.
    using RowChanges = std::array<bool, Console::Columns + 1>;
    // Sends what changed on the row (every cell when `everyCell`); false when no cell of the
    // model did, even one that looks the same.
    bool drawRow(const Console& screen, int row, bool everyCell);
    // Sends the changed cells of the row up to column `written`, each stretch of them the way
    // that costs the fewest bytes: written, repeated or erased.
    void drawChangedCells(const Console& screen, int row, const RowChanges& differs, int written);
    // The length of the run of the cell at (row, col) repeated among the changed cells up to
    // `written`, when sending it once with a count is worth it; 0 otherwise.
    int repeatedRun(const Console& screen, int row, int col, const RowChanges& differs,
                    int written) const;
    // The last changed cell of the stretch of blanks from (row, col) that one erase shows; 0
    // when the cell cannot be erased.
    int erasedStretchEnd(const Console& screen, int row, int col, const RowChanges& differs,
                         int written) const;
    void drawCell(int row, int col);
    // `count` copies of the cell at (row, col) with one repeat.
    void repeatCell(int row, int col, int count);
    // Blanks `count` cells from (row, col) in the background of the first, the cursor staying.
    void eraseCells(int row, int col, int count);
    // Blanks from (row, col) to the end of the row, or of the screen, in that cell's background.
    void eraseToEnd(int row, int col, bool screenEnd);
    // The bottom-right cell of a terminal of exactly the model's size, which a terminal with
    // automatic margins would scroll away if it were simply written.
    void drawLastCell();
    // Writes the glyph of the cell at (row, col) in the look in force, where the cursor puts it.
    void writeGlyph(int row, int col);
    // The terminal now holds `count` cells from (row, col) as written in the look in force, or
    // as erased: which of them are blanks in another foreground than their own.
    void wrote(int row, int col, int count);
    void erased(int row, int col, int count);
    // Puts the terminal in the look of the cell at (row, col), as written or erased.
    void useAttributes(int row, int col);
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
    const Console* presenting_ = nullptr; // the screen being sent, during present()
    // Blanks the terminal shows in another foreground than their own, or erased: it does not
    // show on a blank but under a block cursor, which some terminals draw in that colour.
    std::bitset<CellCount> inexact_;
    std::optional<std::size_t> cursorCell_;             // a shown cursor's cell, during present()
    std::pair<std::size_t, std::size_t> cursorStretch_; // the first and last cell of its stretch
    Position at_;                                       // the terminal's cursor
    Cursor shownCursor_;
    bool cursorKnown_ = false; // the terminal's cursor shape and place match shownCursor_
    bool stale_ = true;        // every cell must be drawn again
    bool tooSmall_ = false;
    bool active_ = true;
    std::function<void()> afterFirstFrame_;
};

} // namespace il

#pragma once

#include <array>
#include <optional>

#include "backends/terminal/ColourPairs.h"
#include "backends/terminal/ScreenDump.h"
#include "services/Console.h"

namespace il {

// Shows the screen model on the terminal through ncursesw (which must be up). Only cells
// that changed since the last present() are handed to ncurses, and ncurses sends only what
// differs from the terminal's screen. The model sits at the top-left of a larger terminal;
// a terminal smaller than the model shows a notice instead until it is large enough.
class CursesDisplay final : public Display {
  public:
    // With a dump, the model is also written to it after each present() that changed cells.
    explicit CursesDisplay(std::optional<ScreenDump> dump = std::nullopt);

    void present(const Console& screen) override;
    // The terminal changed size: shows the notice, or has the next present() draw the
    // whole screen again.
    void resized();
    void beep();
    // The "too small" notice hides the screen model.
    bool showsNotice() const { return active_ && tooSmall_; }
    // The terminal has been given back; nothing more is drawn.
    void stop() { active_ = false; }

  private:
    static constexpr std::size_t CellCount = Console::Rows * Console::Columns;
    // The cursor as curses shows it: where, and curs_set's 0 hidden, 1 normal, 2 block.
    struct Cursor {
        int row = 1;
        int col = 1;
        int shape = 0;
        friend bool operator==(const Cursor&, const Cursor&) = default;
    };

    bool terminalFits() const;
    void drawCell(std::size_t index);
    void showCursor(const Cursor& cursor);
    void showNotice();

    ColourPairs pairs_;
    std::optional<ScreenDump> dump_;
    std::array<Cell, CellCount> shown_{}; // what the terminal window holds
    Cursor shownCursor_;
    bool cursorKnown_ = false; // the terminal's cursor matches shownCursor_
    bool stale_ = true;        // every cell must be drawn again
    bool tooSmall_ = false;
    bool active_ = true;
};

} // namespace il

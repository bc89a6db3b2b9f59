#include "backends/terminal/CursesDisplay.h"

#include <curses.h>

#include <algorithm>
#include <string>
#include <utility>

#include "backends/terminal/ColourMap.h"
#include "services/CodePage437.h"

namespace il {

namespace {

constexpr int HiddenCursor = 0;
constexpr int NormalCursor = 1;
constexpr int BlockCursor = 2;
// Scan lines of the old cursor: 0 to 8 filled the whole cell.
constexpr int BlockStartLine = 0;
constexpr int BlockStopLine = 8;

// The notice shown while the terminal is smaller than the screen model.
constexpr const char* NoticeFirstLine = "Inningledger needs a terminal of at least 80 x 25;";
constexpr const char* NoticeSecondLine = "this one is ";

int cursorShape(const Console& screen) {
    if (!screen.cursorVisible()) {
        return HiddenCursor;
    }
    bool block =
        screen.cursorStartLine() <= BlockStartLine && screen.cursorStopLine() >= BlockStopLine;
    return block ? BlockCursor : NormalCursor;
}

} // namespace

CursesDisplay::CursesDisplay(std::optional<ScreenDump> dump) : dump_(std::move(dump)) {
    if (!terminalFits()) {
        tooSmall_ = true;
        showNotice();
    }
}

bool CursesDisplay::terminalFits() const {
    return LINES >= Console::Rows && COLS >= Console::Columns;
}

void CursesDisplay::present(const Console& screen) {
    if (!active_ || tooSmall_) {
        return;
    }
    bool changed = false;
    std::size_t i = 0;
    for (int row = 1; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col, ++i) {
            const Cell& cell = screen.cell(row, col);
            if (stale_ || cell != shown_[i]) {
                shown_[i] = cell;
                drawCell(i);
                changed = true;
            }
        }
    }
    stale_ = false;
    Cursor cursor{screen.cursorRow(), screen.cursorColumn(), cursorShape(screen)};
    if (!changed && cursorKnown_ && cursor == shownCursor_) {
        return;
    }
    showCursor(cursor);
    wnoutrefresh(stdscr);
    doupdate();
    if (changed && dump_) {
        dump_->write(screen);
    }
}

void CursesDisplay::resized() {
    if (!active_) {
        return;
    }
    tooSmall_ = !terminalFits();
    if (tooSmall_) {
        showNotice();
        return;
    }
    // The terminal may have reflowed what it held: the next present() paints it whole.
    werase(stdscr);
    clearok(curscr, TRUE);
    stale_ = true;
    cursorKnown_ = false;
}

void CursesDisplay::beep() {
    if (active_) {
        ::beep();
    }
}

void CursesDisplay::drawCell(std::size_t index) {
    const Cell& cell = shown_[index];
    colour::TerminalColours tc = colour::forTerminal(cell.fg, cell.bg, pairs_.colours());
    attr_t attrs = A_NORMAL;
    if (tc.bold) {
        attrs |= A_BOLD;
    }
    if (tc.reverse) {
        attrs |= A_REVERSE;
    }
    if (cell.blink) {
        attrs |= A_BLINK;
    }
    wchar_t text[2] = {static_cast<wchar_t>(cp437::toUnicode(cell.ch)), L'\0'};
    cchar_t glyph;
    setcchar(&glyph, text, attrs, pairs_.pairFor(tc.fg, tc.bg), nullptr);
    int row = static_cast<int>(index) / Console::Columns;
    int col = static_cast<int>(index) % Console::Columns;
    // The string form neither advances nor scrolls, so the bottom-right cell is safe.
    mvwadd_wchnstr(stdscr, row, col, &glyph, 1);
}

void CursesDisplay::showCursor(const Cursor& cursor) {
    if (!cursorKnown_ || cursor.shape != shownCursor_.shape) {
        if (curs_set(cursor.shape) == ERR && cursor.shape == BlockCursor) {
            curs_set(NormalCursor);
        }
    }
    wmove(stdscr, cursor.row - 1, cursor.col - 1);
    shownCursor_ = cursor;
    cursorKnown_ = true;
}

void CursesDisplay::showNotice() {
    std::string size = std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
    const std::string lines[] = {NoticeFirstLine, NoticeSecondLine + size};
    int count = std::min(LINES, 2);
    int top = std::max(0, (LINES - count) / 2);
    werase(stdscr);
    for (int i = 0; i < count; ++i) {
        const std::string& text = lines[i];
        int width = static_cast<int>(text.size());
        mvwaddnstr(stdscr, top + i, std::max(0, (COLS - width) / 2), text.c_str(), COLS);
    }
    curs_set(HiddenCursor);
    cursorKnown_ = false;
    stale_ = true; // the window no longer holds the screen
    wnoutrefresh(stdscr);
    doupdate();
}

} // namespace il

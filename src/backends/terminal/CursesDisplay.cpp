#include "backends/terminal/CursesDisplay.h"

#include <curses.h>

#include <algorithm>
#include <cstring>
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
// Unchanged cells between two changed ones on a row are written again, rather than moved over,
// when there are at most this many and they cost fewer bytes than the move.
constexpr int LongestRewrittenGap = 4;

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

std::size_t indexOf(int row, int col) {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Console::Columns) +
           static_cast<std::size_t>(col - 1);
}

bool looksAlike(const Cell& a, const Cell& b) {
    return a.fg == b.fg && a.bg == b.bg && a.blink == b.blink;
}

std::size_t glyphBytes(const Cell& cell) {
    char32_t glyph = cp437::toUnicode(cell.ch);
    return glyph < 0x80 ? 1 : glyph < 0x800 ? 2 : 3;
}

std::string parameterised(const char* capability, int a) {
    return capability ? std::string(tiparm(capability, a)) : std::string();
}

} // namespace

CursesDisplay::CursesDisplay(Options options)
    : look_(options.colour), moves_(movesOfTerminal()), dump_(std::move(options.dump)),
      frame_(options.outputFd) {
    if (!terminalFits()) {
        tooSmall_ = true;
        showNotice();
    }
}

CursesDisplay::Moves CursesDisplay::movesOfTerminal() {
    return {capabilityNamed("cup"),  capabilityNamed("hpa"), capabilityNamed("cuf1"),
            capabilityNamed("cub1"), capabilityNamed("cuf"), capabilityNamed("cr"),
            tigetflag("am") > 0};
}

bool CursesDisplay::terminalFits() const {
    return LINES >= Console::Rows && COLS >= Console::Columns;
}

void CursesDisplay::present(const Console& screen) {
    if (!active_ || tooSmall_) {
        return;
    }
    const bool redraw = stale_;
    if (redraw) {
        clearTerminal();
    }
    bool changed = false;
    for (int row = 1; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col) {
            const Cell& cell = screen.cell(row, col);
            Cell& shown = shown_[indexOf(row, col)];
            if (!redraw && cell == shown) {
                continue;
            }
            shown = cell;
            drawCell(row, col);
            changed = true;
        }
    }
    stale_ = false;
    showCursor({screen.cursorRow(), screen.cursorColumn(), cursorShape(screen)});
    if (!frame_.empty()) {
        send();
    }
    if (changed && dump_) {
        dump_->write(screen);
    }
}

void CursesDisplay::drawCell(int row, int col) {
    if (row == Console::Rows && col == Console::Columns && LINES == Console::Rows &&
        COLS == Console::Columns && moves_.automaticMargins) {
        drawLastCell();
        return;
    }
    // A short run of unchanged cells before this one, in the colours in force, is cheaper to
    // write again than to move over.
    std::optional<std::string> move;
    if (at_.row == row && at_.col < col && col - at_.col <= LongestRewrittenGap && lastLook_) {
        std::size_t bytes = 0;
        bool alike = true;
        for (int c = at_.col; c < col && alike; ++c) {
            alike = looksAlike(shown_[indexOf(row, c)], *lastLook_);
            bytes += glyphBytes(shown_[indexOf(row, c)]);
        }
        move = bestMove(row, col);
        if (alike && bytes <= move->size()) {
            for (int c = at_.col; c < col; ++c) {
                writeGlyph(shown_[indexOf(row, c)]);
            }
            at_.col = col;
        }
    }
    moveTo(row, col, move ? &*move : nullptr);
    const Cell& cell = shown_[indexOf(row, col)];
    useAttributes(cell);
    writeGlyph(cell);
    // After the last column the cursor waits to wrap, or has wrapped: it is placed anew.
    at_ = col < Console::Columns ? Position{row, col + 1} : Position{};
}

void CursesDisplay::drawLastCell() {
    const int row = Console::Rows;
    const int col = Console::Columns;
    const Cell& last = shown_[indexOf(row, col)];
    const char* noMargins = capabilityNamed("rmam");
    const char* margins = capabilityNamed("smam");
    if (noMargins && margins) {
        moveTo(row, col);
        frame_.addCapability(noMargins);
        useAttributes(last);
        writeGlyph(last);
        frame_.addCapability(margins);
        at_ = {};
        return;
    }
    // As curses does it: the last glyph is written one column early and pushed into place by
    // inserting the glyph of that column before it.
    const char* insertSome = capabilityNamed("ich");
    const char* insertMode = capabilityNamed("smir");
    const char* insertModeEnd = capabilityNamed("rmir");
    const char* insertOne = capabilityNamed("ich1");
    if (!insertSome && !(insertMode && insertModeEnd) && !insertOne) {
        return; // the terminal cannot show its last cell without scrolling: left as it is
    }
    const Cell& before = shown_[indexOf(row, col - 1)];
    moveTo(row, col - 1);
    useAttributes(last);
    writeGlyph(last);
    at_ = {row, col};
    moveTo(row, col - 1);
    useAttributes(before);
    if (insertSome) {
        frame_.addCapability(tiparm(insertSome, 1));
        writeGlyph(before);
    } else if (insertMode && insertModeEnd) {
        frame_.addCapability(insertMode);
        writeGlyph(before);
        frame_.addCapability(insertModeEnd);
    } else {
        frame_.addCapability(insertOne);
        writeGlyph(before);
    }
    at_ = {};
}

void CursesDisplay::writeGlyph(const Cell& cell) {
    frame_.addGlyph(cp437::toUnicode(cell.ch));
}

void CursesDisplay::useAttributes(const Cell& cell) {
    colour::TerminalColours tc = colour::forTerminal(cell.fg, cell.bg, look_.colours());
    TerminalLook wanted{tc.fg, tc.bg, tc.bold, cell.blink, tc.reverse};
    if (look_.colours() == 0) {
        wanted.fg = wanted.bg = -1;
    }
    look_.change(frame_, wanted);
    lastLook_ = cell;
}

std::string CursesDisplay::bestMove(int row, int col) const {
    // The shortest of the moves the terminal has; cursor addressing it always has.
    std::string best = tiparm(moves_.address, row - 1, col - 1);
    auto consider = [&best](const std::string& move) {
        if (!move.empty() && move.size() < best.size()) {
            best = move;
        }
    };
    if (at_.row == row) {
        consider(parameterised(moves_.column, col - 1));
        if (col == at_.col + 1 && moves_.right) {
            consider(moves_.right);
        } else if (col > at_.col) {
            consider(parameterised(moves_.rightBy, col - at_.col));
        } else if (col == at_.col - 1 && moves_.left) {
            consider(moves_.left);
        }
        if (col == 1 && moves_.home) {
            consider(moves_.home);
        }
    }
    return best;
}

void CursesDisplay::moveTo(int row, int col, const std::string* move) {
    if (at_.row == row && at_.col == col) {
        return;
    }
    frame_.addCapability(move ? move->c_str() : bestMove(row, col).c_str());
    at_ = {row, col};
}

void CursesDisplay::showCursor(const Cursor& cursor) {
    if (!cursorKnown_ || cursor.shape != shownCursor_.shape) {
        const char* normal = capabilityNamed("cnorm");
        const char* veryVisible = capabilityNamed("cvvis");
        if (cursor.shape == HiddenCursor) {
            frame_.addCapability(capabilityNamed("civis"));
        } else if (cursor.shape == BlockCursor && veryVisible) {
            // Some terminals' "very visible" only changes the shape of a cursor already shown.
            if (!cursorKnown_ || shownCursor_.shape != NormalCursor) {
                frame_.addCapability(normal);
            }
            frame_.addCapability(veryVisible);
        } else {
            frame_.addCapability(normal);
        }
    }
    // A hidden cursor is left where the drawing left it; a shown one is put in its place.
    if (cursor.shape != HiddenCursor) {
        moveTo(cursor.row, cursor.col);
    }
    shownCursor_ = cursor;
    cursorKnown_ = true;
}

void CursesDisplay::clearTerminal() {
    look_.reset(frame_);
    lastLook_.reset();
    if (const char* clear = capabilityNamed("clear")) {
        frame_.addCapability(clear);
    } else {
        at_ = {};
        moveTo(1, 1);
        frame_.addCapability(capabilityNamed("ed"));
    }
    at_ = {1, 1};
}

void CursesDisplay::resized() {
    if (!active_) {
        return;
    }
    // The terminal may have reflowed what it held: the next present() paints it whole.
    stale_ = true;
    cursorKnown_ = false;
    at_ = {};
    tooSmall_ = !terminalFits();
    if (tooSmall_) {
        showNotice();
    }
}

void CursesDisplay::regained(const std::string& preamble) {
    active_ = true;
    look_.forget();
    lastLook_.reset();
    frame_.add(preamble);
    at_ = {};
    cursorKnown_ = false;
    stale_ = true;
    tooSmall_ = !terminalFits();
    if (tooSmall_) {
        showNotice();
    }
}

void CursesDisplay::beep() {
    if (active_) {
        ::beep();
    }
}

void CursesDisplay::stop() {
    if (!active_) {
        return;
    }
    look_.reset(frame_);
    lastLook_.reset();
    frame_.addCapability(capabilityNamed("cnorm"));
    cursorKnown_ = false;
    frame_.send();
    active_ = false;
}

void CursesDisplay::showNotice() {
    std::string size = std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
    const std::string notice[] = {NoticeFirstLine, NoticeSecondLine + size};
    int count = std::min(LINES, 2);
    int top = std::max(0, (LINES - count) / 2);
    clearTerminal();
    for (int i = 0; i < count; ++i) {
        const std::string& text = notice[i];
        int width = static_cast<int>(text.size());
        moveTo(top + i + 1, std::max(0, (COLS - width) / 2) + 1);
        frame_.add(std::string_view(text).substr(0, static_cast<std::size_t>(COLS)));
        at_ = {};
    }
    frame_.addCapability(capabilityNamed("civis"));
    shownCursor_.shape = HiddenCursor;
    cursorKnown_ = false;
    stale_ = true; // the terminal no longer holds the screen
    send();
}

void CursesDisplay::send() {
    frame_.send();
    if (afterFirstFrame_) {
        std::exchange(afterFirstFrame_, nullptr)();
    }
}

} // namespace il

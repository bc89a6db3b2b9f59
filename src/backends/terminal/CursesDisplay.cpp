#include "backends/terminal/CursesDisplay.h"

#include <curses.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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
// Changed blanks at the end of a row are erased to its end, rather than written, when there
// are more than this many: the erase (3 bytes) then costs less.
constexpr int ErasedTailWorth = 3;
// A stretch of blanks inside a row is erased, rather than its changed cells written, when
// writing them would cost more than the erase and the move past it, some 10 bytes; a move
// within a row costs some 5.
constexpr int ErasedRunCost = 10;
constexpr int MoveCost = 5;
// A run of one ASCII character in one look is sent once with a repeat count (rep, some 6
// bytes) from this length on.
constexpr int ShortestRepeatedRun = 8;
constexpr int RepeatCost = 6;
// Blank rows at the bottom go with one erase to the end of the screen when at least this many
// of them changed; fewer are erased row by row.
constexpr int MinimumRowsForScreenErase = 2;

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

// What the changed cells of a row from `from` to `to` cost written one by one, the cursor at
// `from`: a glyph each, and the cells or a move over each gap between them.
int writingCost(const std::array<bool, Console::Columns + 1>& differs, int from, int to) {
    int cost = 0;
    int at = from;
    for (int c = from; c <= to; ++c) {
        if (differs[static_cast<std::size_t>(c)]) {
            cost += c - at <= LongestRewrittenGap ? c - at + 1 : MoveCost + 1;
            at = c + 1;
        }
    }
    return cost;
}

std::size_t indexOf(int row, int col) {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Console::Columns) +
           static_cast<std::size_t>(col - 1);
}

// rep sends its character as one byte: a glyph of ASCII only.
bool repeatable(const Cell& cell) {
    const char32_t glyph = cp437::toUnicode(cell.ch);
    return glyph >= U' ' && glyph <= U'~';
}

bool isBlank(const Cell& cell) {
    return cp437::toUnicode(cell.ch) == U' ';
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
    : look_(options.colour), moves_(movesOfTerminal()), erases_(erasesOfTerminal()),
      repeat_(capabilityNamed("rep")), dump_(std::move(options.dump)), frame_(options.outputFd) {
    if (!terminalFits()) {
        tooSmall_ = true;
        showNotice();
    }
}

CursesDisplay::Erases CursesDisplay::erasesOfTerminal() {
    return {capabilityNamed("el"), capabilityNamed("ed"), capabilityNamed("ech"),
            tigetflag("bce") > 0};
}

CursesDisplay::Moves CursesDisplay::movesOfTerminal() {
    Moves moves;
    moves.address = capabilityNamed("cup");
    moves.column = capabilityNamed("hpa");
    moves.row = capabilityNamed("vpa");
    moves.right = capabilityNamed("cuf1");
    moves.left = capabilityNamed("cub1");
    moves.down = capabilityNamed("cud1");
    moves.rightBy = capabilityNamed("cuf");
    moves.leftBy = capabilityNamed("cub");
    moves.downBy = capabilityNamed("cud");
    moves.upBy = capabilityNamed("cuu");
    moves.home = capabilityNamed("cr");
    moves.topLeft = capabilityNamed("home");
    moves.automaticMargins = tigetflag("am") > 0;
    return moves;
}

bool CursesDisplay::terminalFits() const {
    return LINES >= Console::Rows && COLS >= Console::Columns;
}

void CursesDisplay::present(const Console& screen) {
    if (!active_ || tooSmall_) {
        return;
    }
    const bool redrawn = stale_;
    const bool everyCell = stale_ && !clearTerminalFor(screen);
    stale_ = false;
    // The rows at the bottom that one erase shows go with one erase when several changed.
    const int bottom = erases_.screenEnd ? blankBottomOf(screen) : Console::Rows + 1;
    int changedBelow = 0;
    for (int row = bottom; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col) {
            if (everyCell || screen.cell(row, col) != shown_[indexOf(row, col)]) {
                ++changedBelow;
                break;
            }
        }
    }
    const int drawnRows = changedBelow >= MinimumRowsForScreenErase ? bottom - 1 : Console::Rows;
    bool changed = redrawn;
    for (int row = 1; row <= drawnRows; ++row) {
        changed = drawRow(screen, row, everyCell) || changed;
    }
    if (drawnRows < Console::Rows) {
        for (int row = bottom; row <= Console::Rows; ++row) {
            for (int col = 1; col <= Console::Columns; ++col) {
                shown_[indexOf(row, col)] = screen.cell(row, col);
            }
        }
        eraseToEnd(bottom, 1, true);
        changed = true;
    }
    showCursor({screen.cursorRow(), screen.cursorColumn(), cursorShape(screen)});
    if (!frame_.empty()) {
        send();
    }
    if (changed && dump_) {
        dump_->write(screen);
    }
}

int CursesDisplay::blankBottomOf(const Console& screen) const {
    const Cell& last = screen.cell(Console::Rows, Console::Columns);
    if (!erasable(last)) {
        return Console::Rows + 1;
    }
    int row = Console::Rows + 1;
    for (int r = Console::Rows; r >= 1; --r) {
        for (int col = 1; col <= Console::Columns; ++col) {
            if (!erasedAlike(screen.cell(r, col), last)) {
                return row;
            }
        }
        row = r;
    }
    return row;
}

bool CursesDisplay::drawRow(const Console& screen, int row, bool everyCell) {
    RowChanges differs{};
    int changedCells = 0;
    for (int col = 1; col <= Console::Columns; ++col) {
        const Cell& cell = screen.cell(row, col);
        Cell& shown = shown_[indexOf(row, col)];
        if (everyCell || cell != shown) {
            differs[static_cast<std::size_t>(col)] = true;
            ++changedCells;
        }
        shown = cell; // what the terminal shows once the row is sent
    }
    if (changedCells == 0) {
        return false;
    }
    // The blanks that end the row, all shown by one erase to the end of the row.
    int tail = Console::Columns + 1;
    if (erases_.lineEnd) {
        const Cell& last = screen.cell(row, Console::Columns);
        while (tail > 1 && erasedAlike(screen.cell(row, tail - 1), last)) {
            --tail;
        }
    }
    int changedInTail = 0;
    for (int col = tail; col <= Console::Columns; ++col) {
        changedInTail += differs[static_cast<std::size_t>(col)] ? 1 : 0;
    }
    // The bottom-right cell of a terminal of the model's size costs a trick when written.
    const bool lastCellInTail =
        tail <= Console::Columns && differs[Console::Columns] && scrollsAt(row, Console::Columns);
    const bool eraseTail = changedInTail > ErasedTailWorth || lastCellInTail;
    const int written = eraseTail ? tail - 1 : Console::Columns;
    drawChangedCells(screen, row, differs, written);
    if (eraseTail) {
        eraseToEnd(row, tail, false);
    }
    return true;
}

int CursesDisplay::repeatedRun(const Console& screen, int row, int col, const RowChanges& differs,
                               int written, bool throughUnchanged) const {
    const Cell& cell = screen.cell(row, col);
    if (!repeat_ || !repeatable(cell)) {
        return 0;
    }
    const TerminalLook look = lookOf(cell);
    auto inRun = [&](int c) {
        const bool changed = differs[static_cast<std::size_t>(c)];
        return (changed || (throughUnchanged && !erased_[indexOf(row, c)])) &&
               screen.cell(row, c).ch == cell.ch && lookOf(screen.cell(row, c)) == look;
    };
    int repeated = 1;
    for (int next = col + 1; next <= written && inRun(next); ++next) {
        if (differs[static_cast<std::size_t>(next)]) {
            repeated = next - col + 1;
        }
    }
    if (scrollsAt(row, col + repeated - 1)) {
        --repeated; // the bottom-right cell goes its own way
    }
    return repeated >= ShortestRepeatedRun ? repeated : 0;
}

int CursesDisplay::erasedStretchEnd(const Console& screen, int row, int col,
                                    const RowChanges& differs, int written) const {
    const Cell& cell = screen.cell(row, col);
    if (!erases_.chars || !erasable(cell)) {
        return 0;
    }
    int erasedTo = col;
    for (int c = col + 1; c <= written && erasedAlike(screen.cell(row, c), cell); ++c) {
        erasedTo = differs[static_cast<std::size_t>(c)] ? c : erasedTo;
    }
    return erasedTo;
}

void CursesDisplay::drawChangedCells(const Console& screen, int row, const RowChanges& differs,
                                     int written) {
    for (int col = 1; col <= written; ++col) {
        if (!differs[static_cast<std::size_t>(col)]) {
            continue;
        }
        // An erase, where it beats writing and repeating the changed cells alone.
        const int changedRun = repeatedRun(screen, row, col, differs, written, false);
        const int erasedTo = erasedStretchEnd(screen, row, col, differs, written);
        const int stretchEnd = std::max(erasedTo, col + changedRun - 1);
        const int byWriting = writingCost(differs, col, stretchEnd);
        const int byChangedRun =
            changedRun > 0 ? RepeatCost + writingCost(differs, col + changedRun, stretchEnd)
                           : byWriting + 1;
        const int byErase = erasedTo > 0 && erasedTo >= stretchEnd ? ErasedRunCost : byWriting + 1;
        if (byErase < byWriting && byErase <= byChangedRun) {
            eraseCells(row, col, erasedTo - col + 1);
            col = erasedTo;
            continue;
        }
        // Else a repeat, which may run on through unchanged cells to changed ones beyond.
        const int repeated = repeatedRun(screen, row, col, differs, written, true);
        if (repeated > 0 && RepeatCost < writingCost(differs, col, col + repeated - 1)) {
            repeatCell(row, col, repeated);
            col += repeated - 1;
            continue;
        }
        drawCell(row, col);
    }
}

void CursesDisplay::repeatCell(int row, int col, int count) {
    moveTo(row, col, nullptr, true);
    const Cell& cell = shown_[indexOf(row, col)];
    useAttributes(cell);
    frame_.addCapability(tiparm(repeat_, static_cast<int>(cp437::toUnicode(cell.ch)), count));
    markErased(row, col, count, false);
    const int after = col + count;
    at_ = after <= Console::Columns ? Position{row, after} : afterRow(row);
}

void CursesDisplay::eraseCells(int row, int col, int count) {
    moveTo(row, col);
    useAttributes(shown_[indexOf(row, col)]);
    frame_.addCapability(tiparm(erases_.chars, count));
    markErased(row, col, count, true);
}

void CursesDisplay::eraseToEnd(int row, int col, bool screenEnd) {
    moveTo(row, col);
    useAttributes(shown_[indexOf(row, col)]);
    frame_.addCapability(screenEnd ? erases_.screenEnd : erases_.lineEnd);
    markErased(row, col,
               screenEnd ? static_cast<int>(CellCount - indexOf(row, col))
                         : Console::Columns - col + 1,
               true);
}

void CursesDisplay::markErased(int row, int col, int count, bool erased) {
    const std::size_t first = indexOf(row, col);
    for (std::size_t i = first; i < first + static_cast<std::size_t>(count) && i < CellCount; ++i) {
        erased_[i] = erased;
    }
}

void CursesDisplay::drawCell(int row, int col) {
    if (scrollsAt(row, col)) {
        drawLastCell();
        return;
    }
    // A short run of unchanged cells before this one, in the colours in force, is cheaper to
    // write again than to move over.
    std::optional<std::string> move;
    if (const std::optional<Position> from = gapStart(row, col)) {
        std::size_t bytes = 0;
        bool alike = true;
        for (Position c = *from; alike && !(c.row == row && c.col == col); c = nextCell(c)) {
            const Cell& gap = shown_[indexOf(c.row, c.col)];
            alike = lookOf(gap) == *look_.inForce();
            bytes += glyphBytes(gap);
        }
        move = bestMove(row, col);
        if (alike && bytes <= move->size()) {
            for (Position c = *from; !(c.row == row && c.col == col); c = nextCell(c)) {
                writeGlyph(c.row, c.col);
            }
            at_ = {row, col};
        }
    }
    moveTo(row, col, move ? &*move : nullptr, true);
    useAttributes(shown_[indexOf(row, col)]);
    writeGlyph(row, col);
    at_ = col < Console::Columns ? Position{row, col + 1} : afterRow(row);
}

std::optional<CursesDisplay::Position> CursesDisplay::gapStart(int row, int col) const {
    if (!look_.inForce() || at_.row == 0) {
        return std::nullopt;
    }
    int cells = 0;
    if (at_.row == row && at_.col < col) {
        cells = col - at_.col;
    } else if (at_.row == row - 1 && !at_.wrapping && afterRow(row - 1).wrapping) {
        // The rest of the row above, which automatic margins then carry on to this row.
        cells = Console::Columns - at_.col + col;
    } else {
        return std::nullopt;
    }
    if (cells > LongestRewrittenGap) {
        return std::nullopt;
    }
    return Position{at_.row, at_.col};
}

CursesDisplay::Position CursesDisplay::nextCell(const Position& cell) {
    return cell.col < Console::Columns ? Position{cell.row, cell.col + 1}
                                       : Position{cell.row + 1, 1};
}

bool CursesDisplay::scrollsAt(int row, int col) const {
    return row == Console::Rows && col == Console::Columns && LINES == Console::Rows &&
           COLS == Console::Columns && moves_.automaticMargins;
}

CursesDisplay::Position CursesDisplay::afterRow(int row) const {
    // After the last column of a terminal as wide as the model the cursor waits to wrap, or
    // has wrapped: the next glyph goes to the start of the next row, on every row but the
    // last (where it would scroll). On a wider terminal it stays on the row.
    if (moves_.automaticMargins && COLS == Console::Columns && row < Console::Rows) {
        return {row + 1, 1, true};
    }
    return {};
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
        writeGlyph(row, col);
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
    writeGlyph(row, col);
    at_ = {row, col};
    moveTo(row, col - 1);
    useAttributes(before);
    if (insertSome) {
        frame_.addCapability(tiparm(insertSome, 1));
        writeGlyph(row, col - 1);
    } else if (insertMode && insertModeEnd) {
        frame_.addCapability(insertMode);
        writeGlyph(row, col - 1);
        frame_.addCapability(insertModeEnd);
    } else {
        frame_.addCapability(insertOne);
        writeGlyph(row, col - 1);
    }
    at_ = {};
}

void CursesDisplay::writeGlyph(int row, int col) {
    frame_.addGlyph(cp437::toUnicode(shown_[indexOf(row, col)].ch));
    erased_[indexOf(row, col)] = false;
}

TerminalLook CursesDisplay::lookOf(const Cell& cell) const {
    colour::TerminalColours tc = colour::forTerminal(cell.fg, cell.bg, look_.colours());
    TerminalLook look{tc.fg, tc.bg, tc.bold, cell.blink, tc.reverse};
    if (look_.colours() == 0) {
        look.fg = look.bg = -1;
    }
    return look;
}

bool CursesDisplay::erasable(const Cell& cell) const {
    if (!isBlank(cell)) {
        return false;
    }
    const TerminalLook look = lookOf(cell);
    // An erased cell has no attributes. Without bce an erase may give the terminal's own
    // colours, whatever the look in force; with it, the background in force (the erase is in
    // the blank's own look, whose foreground some terminals keep and others not).
    return !look.reverse && !look.bold && !look.blink &&
           (erases_.keepBackground || (look.bg == -1 && look.fg == -1));
}

bool CursesDisplay::erasedAlike(const Cell& a, const Cell& b) const {
    return erasable(a) && erasable(b) && lookOf(a).bg == lookOf(b).bg;
}

void CursesDisplay::useAttributes(const Cell& cell) {
    look_.change(frame_, lookOf(cell));
}

std::string CursesDisplay::bestMove(int row, int col) const {
    // The shortest of the moves the terminal has; cursor addressing it always has.
    std::string best = tiparm(moves_.address, row - 1, col - 1);
    auto consider = [&best](const std::string& move) {
        if (!move.empty() && move.size() < best.size()) {
            best = move;
        }
    };
    if (row == 1 && col == 1 && moves_.topLeft) {
        consider(moves_.topLeft);
    }
    // Moves from where the cursor is need it known, and not waiting to wrap (where it is then
    // differs between terminals).
    if (at_.row == 0 || at_.wrapping) {
        return best;
    }
    if (at_.row == row) {
        consider(alongRow(at_.col, col));
    } else if (at_.col == col) {
        consider(parameterised(moves_.row, row - 1));
        consider(
            parameterised(row > at_.row ? moves_.downBy : moves_.upBy, std::abs(row - at_.row)));
    }
    // To the start of a row below and on along it. The line feed comes after the carriage
    // return, so that a terminal whose line feed also returns the carriage ends up alike.
    if (row > at_.row && moves_.home) {
        const std::string down = row == at_.row + 1 && moves_.down
                                     ? std::string(moves_.down)
                                     : parameterised(moves_.downBy, row - at_.row);
        const std::string along = col == 1 ? std::string() : alongRow(1, col);
        if (!down.empty() && (col == 1 || !along.empty())) {
            consider(moves_.home + down + along);
        }
    }
    return best;
}

std::string CursesDisplay::alongRow(int from, int to) const {
    std::string best;
    auto consider = [&best](const std::string& move) {
        if (!move.empty() && (best.empty() || move.size() < best.size())) {
            best = move;
        }
    };
    consider(parameterised(moves_.column, to - 1));
    if (to == from + 1 && moves_.right) {
        consider(moves_.right);
    } else if (to > from) {
        consider(parameterised(moves_.rightBy, to - from));
    } else if (to == from - 1 && moves_.left) {
        consider(moves_.left);
    } else if (to < from) {
        consider(parameterised(moves_.leftBy, from - to));
    }
    if (to == 1 && moves_.home) {
        consider(moves_.home);
    }
    return best;
}

void CursesDisplay::moveTo(int row, int col, const std::string* move, bool glyphNext) {
    if (at_.row == row && at_.col == col && (!at_.wrapping || glyphNext)) {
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
    if (const char* clear = capabilityNamed("clear")) {
        frame_.addCapability(clear);
    } else {
        at_ = {};
        moveTo(1, 1);
        frame_.addCapability(capabilityNamed("ed"));
    }
    at_ = {1, 1};
    erased_.set();
}

bool CursesDisplay::clearTerminalFor(const Console& screen) {
    // The commonest of the blanks an erase can show (of the few kinds a screen has).
    std::vector<std::pair<Cell, int>> blanks;
    for (int row = 1; row <= Console::Rows; ++row) {
        for (int col = 1; col <= Console::Columns; ++col) {
            const Cell& cell = screen.cell(row, col);
            if (!erasable(cell)) {
                continue;
            }
            auto kind = std::find_if(blanks.begin(), blanks.end(),
                                     [&cell](const auto& b) { return b.first == cell; });
            if (kind == blanks.end()) {
                blanks.emplace_back(cell, 1);
            } else {
                ++kind->second;
            }
        }
    }
    const char* clear = capabilityNamed("clear");
    if (blanks.empty() || !clear) {
        clearTerminal();
        return false;
    }
    const Cell blank =
        std::max_element(blanks.begin(), blanks.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    useAttributes(blank);
    frame_.addCapability(clear);
    at_ = {1, 1};
    shown_.fill(blank);
    erased_.set();
    return true;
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

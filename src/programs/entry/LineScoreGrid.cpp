/*
 * Lets the user edit a table of innings against line score rows, writing straight into the game
 * state. run draws the grid once, then turns each key into a change to the typed digits, a store
 * or a cursor move. Row, grid column and first inning in view together choose the cell that
 * stored() refers to, so a move must finish with the old cell, through showStored, before changing
 * any of them. Typed digits reach the game state on Enter alone.
 */
#include "programs/entry/LineScoreGrid.h"

#include <algorithm>
#include <string>

#include "common/FramePieces.h"
#include "common/ScreenText.h"
#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "programs/entry/LineScoreLayout.h"
#include "programs/entry/LineScoreScreens.h"
#include "programs/entry/TeamUpdatePrompt.h"
#include "services/Keyboard.h"
#include "services/NumberFormat.h"
#include "services/Services.h"

namespace il::teamupdate {

namespace {

using namespace linescore;
using domain::Inning;
using domain::LineRow;
using domain::lineScore;
using domain::lineTotal;

bool isDigit(Key key) {
    return key.isCharacter() && key.code() >= '0' && key.code() <= '9';
}

// A number through its mask, never wider than the mask: a value too wide for it (only a game
// state filled elsewhere can hold one) keeps the overflow mark without breaking the frame.
std::string maskedText(std::string_view mask, int value) {
    return formatUsing(mask, value).substr(0, mask.size());
}

class LineScoreGrid {
  public:
    LineScoreGrid(Services& sv, GameState& game)
        : sv_(sv), con_(sv.console), game_(game), layout_(game.GameInnings) {}

    void run() {
        draw();
        for (;;) {
            Key key = sv_.keyboard.waitKey();
            if (isDigit(key)) {
                type(static_cast<char>(key.code()));
            } else if (key == keys::Backspace) {
                erase();
            } else if (key == keys::Enter) {
                store();
            } else if (key == keys::Right || key == keys::Tab) {
                moveRight();
            } else if (key == keys::Left || key == keys::ShiftTab) {
                moveLeft();
            } else if (key == keys::Up) {
                moveUp();
            } else if (key == keys::Down) {
                moveDown();
            } else if (key == keys::Esc) {
                // The typed number is dropped; the cell shows what it holds.
                showStored();
                con_.setCursor(false);
                return;
            } else if (key.isExtended()) {
                playTones(sv_.sound, ExtendedKeyRefused);
            } else {
                playTones(sv_.sound, CharacterRefused);
            }
        }
    }

  private:
    // Grid column 1 stands for inning first_: in a 20-inning game scrolled to first_ = 4, column
    // 15 is inning 4 + 15 - 1 = 18.
    Inning inning() const { return static_cast<Inning>(first_ + column_ - 1); }
    int lastShown() const { return first_ + layout_.shown() - 1; }
    int lastGridColumn() const { return layout_.gridColumns() - 1; }
    // The grid's rows are the line score's rows in their order, numbered from 1.
    LineRow lineRow() const { return domain::AllLineRows[static_cast<std::size_t>(row_ - 1)]; }
    int screenRow() const { return LineScoreLayout::screenRow(lineRow()); }
    // Worked out afresh from the cursor at each call, so a call made after a move reaches the new
    // cell.
    std::int16_t& stored() { return lineScore(game_, lineRow(), inning()); }

    void put(int row, int column, unsigned char code) {
        con_.moveTo(row, column);
        con_.writeRepeated(code, 1);
    }

    void draw() {
        Console& con = con_;
        usePaint(con, GridPaint);
        con.setCursor(false);
        for (int row = BlankFirstRow; row <= BlankLastRow; ++row) {
            con.moveTo(row, BlankFrom);
            con.writeRepeated(' ', BlankWidth);
        }
        showPrompt(con, Prompt);
        usePaint(con, GridPaint);
        drawFrame();
        // The separators go over the finished frame and turn its border into tees. The loop stops
        // before the total column, whose separator is the frame's right border: with 9 innings
        // both stand at 12 + 5 * 10 = 62.
        for (int column = 1; column <= lastGridColumn(); ++column) {
            writeHeader(column);
            const int sep = layout_.separator(column);
            put(FrameTopRow, sep, frame::TeeDown);
            for (int row = FrameTopRow + 1; row < FrameBottomRow; ++row) {
                put(row, sep, frame::Vertical);
            }
            put(FrameBottomRow, sep, frame::TeeUp);
        }
        writeAt(con, HeaderRow, layout_.headerColumn(layout_.totalColumn()), TotalHeader);
        for (LineRow r : domain::AllLineRows) {
            writeAt(con, LineScoreLayout::screenRow(r), LabelColumn,
                    RowLabels[domain::index(r) - 1]);
        }
        writeColumns();
        // Also stores the totals, so LineTotals agrees with the innings even if nothing is edited;
        // TeamUpdated stays as it was.
        showTotals();
        placeCursor();
    }

    void drawFrame() {
        const int left = LineScoreLayout::FrameLeft;
        const int width = layout_.innerWidth();
        con_.moveTo(FrameTopRow, left);
        con_.writeRepeated(frame::TopLeft, 1);
        con_.writeRepeated(frame::Horizontal, width);
        con_.writeRepeated(frame::TopRight, 1);
        for (int row = FrameTopRow + 1; row < FrameBottomRow; ++row) {
            con_.moveTo(row, left);
            con_.writeRepeated(frame::Vertical, 1);
            con_.writeRepeated(' ', width);
            con_.writeRepeated(frame::Vertical, 1);
        }
        con_.moveTo(FrameBottomRow, left);
        con_.writeRepeated(frame::BottomLeft, 1);
        con_.writeRepeated(frame::Horizontal, width);
        con_.writeRepeated(frame::BottomRight, 1);
    }

    void writeHeader(int column) {
        con_.moveTo(HeaderRow, layout_.headerColumn(column));
        con_.writeInt(first_ + column - 1);
    }

    // Every cell of the innings in view, from the game state.
    void writeColumns() {
        for (int column = 1; column <= lastGridColumn(); ++column) {
            const auto inning = static_cast<Inning>(first_ + column - 1);
            for (LineRow r : domain::AllLineRows) {
                writeAt(con_, LineScoreLayout::screenRow(r), layout_.numberColumn(column),
                        maskedText(CellMask, lineScore(game_, r, inning)));
            }
        }
    }

    // Sums over all the game's innings, also those scrolled out of view.
    void showTotals() {
        for (LineRow r : domain::AllLineRows) {
            // Summed as int and capped before the narrowing cast: 40 innings of 99 make 3960,
            // which is stored and shown as 999.
            int sum = 0;
            for (Inning i : domain::inningsUpTo(layout_.innings())) {
                sum += lineScore(game_, r, i);
            }
            lineTotal(game_, r) = static_cast<std::int16_t>(std::min(sum, MostTotal));
            writeAt(con_, LineScoreLayout::screenRow(r),
                    layout_.headerColumn(layout_.totalColumn()),
                    maskedText(TotalMask, lineTotal(game_, r)));
        }
    }

    void placeCursor() {
        con_.moveTo(screenRow(), layout_.cursorColumn(column_));
        con_.setCursor(true, 0, 8);
    }

    // Text that ends on the cell's cursor column; the cell's first two columns are blanked
    // first. Text wider than the cell loses its leading characters.
    void writeInCell(std::string text) {
        // In the wide layout, column 1 has its separator at 17, so the cell starts at 13 and the
        // cursor stands at 15. That gives room for 3 characters: "7" goes to column 15, "12" to
        // columns 14 and 15.
        const int cursor = layout_.cursorColumn(column_);
        const int start = layout_.cellStart(column_);
        con_.moveTo(screenRow(), start);
        con_.write("  ");
        const std::size_t room = static_cast<std::size_t>(cursor - start) + 1;
        if (text.size() > room) {
            text.erase(0, text.size() - room);
        }
        writeAt(con_, screenRow(), cursor - static_cast<int>(text.size()) + 1, text);
    }

    // The cursor leaves the cell: it shows its stored value again and the typing is dropped.
    void showStored() {
        // Has to run while row_, column_ and first_ still name the cell being left; later it would
        // write the new cell's number.
        usePaint(con_, GridPaint);
        writeInCell(numberText(stored()));
        buffer_.clear();
    }

    void type(char digit) {
        if (static_cast<int>(buffer_.size()) >= BufferDigits) {
            playTones(sv_.sound, BufferFull);
            return;
        }
        // A lone 0 is replaced, not extended: 0 then 7 gives "7", which still leaves room for a
        // second digit.
        if (buffer_ == "0") {
            buffer_ = digit;
        } else {
            buffer_ += digit;
        }
        // Blanked first, so that a digit typed over a two-digit number does not show beside
        // the number's first digit as a number that is not there.
        writeInCell(buffer_);
        placeCursor();
    }

    void erase() {
        if (buffer_.empty()) {
            playTones(sv_.sound, NothingToErase);
            return;
        }
        // The last digit turns into 0 instead of leaving the buffer empty: "12" becomes "1", then
        // "0", and stays "0". An empty buffer thus means that nothing has been typed since the
        // cursor came to the cell.
        if (buffer_.size() == 1) {
            buffer_.assign(1, '0');
        } else {
            buffer_.pop_back();
        }
        writeInCell(buffer_);
        placeCursor();
    }

    void store() {
        game_.TeamUpdated = True;
        // Enter with nothing typed stores 0, also over a number the cell already held.
        if (buffer_.empty()) {
            buffer_.assign(1, '0');
        }
        writeInCell(buffer_);
        // The buffer holds one or two digits, so stoi cannot fail and the value is 0 to 99. This
        // comes before showTotals, which sums it, and before moveRight, which redraws the cell
        // from the game state and clears the buffer.
        stored() = static_cast<std::int16_t>(std::stoi(buffer_));
        showTotals();
        moveRight();
    }

    // column_ stays put, so the same screen column now stands for the neighbouring inning. The
    // callers check the range, which keeps first_ between 1 and innings - shown + 1.
    void scroll(int by) {
        first_ += by;
        for (int column = 1; column <= lastGridColumn(); ++column) {
            writeHeader(column);
        }
        writeColumns();
    }

    // With 20 innings and 15 shown, a move right from column 15 at first_ = 1 scrolls to first_ =
    // 2 and lands on inning 16. At first_ = 6 the last inning is in view, so the next move wraps
    // to column 1 of the following row, without scrolling back.
    void moveRight() {
        showStored();
        if (column_ < lastGridColumn()) {
            ++column_;
        } else if (lastShown() < layout_.innings()) {
            scroll(1);
        } else {
            column_ = 1;
            row_ = row_ == LineScoreLayout::Rows ? 1 : row_ + 1;
        }
        placeCursor();
    }

    void moveLeft() {
        showStored();
        if (column_ > 1) {
            --column_;
        } else if (first_ > 1) {
            scroll(-1);
        } else {
            column_ = lastGridColumn();
            row_ = row_ == 1 ? LineScoreLayout::Rows : row_ - 1;
        }
        placeCursor();
    }

    void moveUp() {
        // At the edge the method returns before showStored, so a number being typed is kept,
        // unlike on a move that succeeds.
        if (row_ == 1) {
            playTones(sv_.sound, TopEdge);
            return;
        }
        showStored();
        --row_;
        placeCursor();
    }

    void moveDown() {
        if (row_ == LineScoreLayout::Rows) {
            playTones(sv_.sound, BottomEdge);
            return;
        }
        showStored();
        ++row_;
        placeCursor();
    }

    Services& sv_;
    Console& con_;
    GameState& game_;
    LineScoreLayout layout_;
    int row_ = 1;
    int column_ = 1;
    int first_ = 1; // the first inning shown
    std::string buffer_;
};

} // namespace

void editLineScore(Services& sv, GameState& game) {
    LineScoreGrid(sv, game).run();
}

} // namespace il::teamupdate

/*
 * Edits a paged table from the keyboard: each key changes the position, the typing buffer or the
 * save prompt, and the screen is redrawn to match. Position is page, row on that page and column,
 * all counted from 1. Typed text waits in the buffer until Enter passes it to the rules object,
 * which holds the values; the row is then drawn again from that object. Moving to another cell
 * drops unfinished text. Drawing a row leaves the cursor away from the current cell, so a handler
 * that draws one has to place the cursor afterwards.
 */
#include "programs/entry/StatGrid.h"

#include <algorithm>

#include "programs/entry/GridDrawing.h"
#include "programs/entry/GridPages.h"
#include "programs/entry/GridScreen.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Services.h"

namespace il::entry {

namespace {

// The typing buffer never holds more than this, whatever a column accepts.
constexpr std::size_t MaxBuffer = 4;
// Backspace blanks at least this many columns of a cell.
constexpr int MinimumErasedWidth = 2;

// A plain comparison takes any char value, including the negative ones a cast key code may give,
// which std::isdigit does not.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The profile and the rules are held by reference like the roster, so they too must outlive the
// grid.
StatGrid::StatGrid(Services& sv, const GridProfile& profile, const std::vector<GridPlayer>& roster,
                   GridRules& rules)
    : sv_(sv), con_(sv.console), profile_(profile), roster_(roster), rules_(rules) {}

// Every piece of state is reset before the first drawing, because drawPage and placeCursor read
// it. The loop has no exit of its own: control leaves through rules_.leave(), called from
// savePromptKey.
void StatGrid::run() {
    con_.keyLegendOff();
    page_ = 1;
    pageRow_ = 1;
    column_ = 1;
    emptyBuffer();
    savePrompt_ = false;
    drawPage();
    placeCursor();
    for (;;) {
        Key key = sv_.keyboard.waitKey();
        if (savePrompt_) {
            savePromptKey(key);
        } else {
            editingKey(key);
        }
    }
}

// Page and row counts are all built on this capped figure, so slots past the cap are neither drawn
// nor reached: a roster of 85 counts as 80.
int StatGrid::rosterCount() const {
    return std::min(static_cast<int>(roster_.size()), MaxRosterRows);
}

int StatGrid::lastPage() const {
    return pageCount(rosterCount());
}

int StatGrid::rowsHere() const {
    return rowsOnPage(page_, rosterCount());
}

// Gives a roster slot counted from 1, as the rules expect it: on a page whose first slot is 21,
// row 3 is slot 23.
int StatGrid::currentPlayer() const {
    return firstPlayerOfPage(page_) + pageRow_ - 1;
}

// Column 1 is index 0 of the profile's table. The index is not checked, so column_ must stay
// between 1 and columnCount().
const GridColumn& StatGrid::currentColumn() const {
    return profile_.columns[static_cast<std::size_t>(column_ - 1)];
}

// --- Drawing ------------------------------------------------------------------------------

void StatGrid::drawPage() {
    useColours(con_, NormalColours);
    con_.clear();
    useColours(con_, HeadingColours);
    writeAt(con_, profile_.title);

    useColours(con_, NormalColours);
    con_.moveTo(TopRuleRow, 1);
    con_.setCursor(false);
    con_.writeRepeated(RuleCharacter, Console::Columns);

    // These colours have to be current when drawTotals() runs, since it sets none itself.
    useColours(con_, SelectedColours);
    con_.moveTo(TotalsRow, 1);
    con_.writeRepeated(' ', Console::Columns);
    writeAt(con_, TotalsLabel);
    rules_.drawTotals();

    useColours(con_, HeadingColours);
    writeAt(con_, NameHeading);
    writeAt(con_, HeadingRow, HeadingColumn, profile_.headingLine);

    useColours(con_, NormalColours);
    con_.moveTo(BottomRuleRow, 1);
    con_.setCursor(false);
    con_.writeRepeated(RuleCharacter, Console::Columns);

    useColours(con_, FooterColours);
    writeAt(con_, SaveFooter);
    if (page_ < lastPage()) {
        writeAt(con_, MoreFooter);
    }

    useColours(con_, NormalColours);
    for (int r = 1; r <= rowsHere(); ++r) {
        drawRow(r, RowLook::Normal);
    }
    // The selected row is drawn a second time, over its normal look. The test matters because
    // drawRow indexes the roster, and an empty page has no slot to index.
    if (rowsHere() > 0) {
        drawRow(pageRow_, RowLook::Selected);
    }
}

// Only the name area and the cells take the row's colours; the gaps keep what they had.
void StatGrid::drawRow(int pageRow, RowLook look) {
    useColours(con_, look == RowLook::Selected ? SelectedColours : NormalColours);
    const int row = screenRowOf(pageRow);
    const int player = firstPlayerOfPage(page_) + pageRow - 1;
    const GridPlayer& p = roster_[static_cast<std::size_t>(player - 1)];
    con_.moveTo(row, 1);
    con_.setCursor(false);
    // Blanking the whole area first removes what a longer text left there; the cut below keeps a
    // long name from running into the cells.
    con_.writeRepeated(' ', NameAreaWidth);
    con_.moveTo(row, 1);
    con_.write((p.initial + p.lastName).substr(0, NameAreaWidth));
    for (int c = 1; c <= columnCount(); ++c) {
        writePlaced(con_, row, profile_.columns[static_cast<std::size_t>(c - 1)].cell,
                    rules_.cellValue(player, c));
    }
    con_.moveTo(row, RowCursorColumn);
    con_.setCursor(true, CellCursorStart, CellCursorStop);
}

void StatGrid::placeCursor() {
    // With no row there is no cell to stand on, so the cursor is hidden rather than placed.
    if (rowsHere() == 0) {
        con_.setCursor(false);
        return;
    }
    con_.moveTo(screenRowOf(pageRow_), currentColumn().cursorColumn);
    con_.setCursor(true, CellCursorStart, CellCursorStop);
}

void StatGrid::clearMessage() {
    clearMessageLine(con_, profile_.messageWidth);
}

// After a warning the row's colours are current again and the cursor is back on its cell.
void StatGrid::restoreCursorAfterMessage() {
    useColours(con_, SelectedColours);
    placeCursor();
}

// --- Moving -------------------------------------------------------------------------------

void StatGrid::changeRow(int pageRow) {
    // The old row must be redrawn while pageRow_ still names it. Both drawings take their values
    // from the rules, so unfinished typing disappears from the screen too. The column and the
    // cursor are left to the caller.
    clearMessage();
    drawRow(pageRow_, RowLook::Normal);
    pageRow_ = pageRow;
    drawRow(pageRow_, RowLook::Selected);
    emptyBuffer();
}

void StatGrid::changePage(int page) {
    emptyBuffer();
    clearMessage();
    page_ = page;
    // Row and column go back to 1 before the drawing, because drawPage highlights pageRow_ and a
    // short last page may not have the row the cursor was on.
    pageRow_ = 1;
    column_ = 1;
    drawPage();
    placeCursor();
}

void StatGrid::moveUp() {
    column_ = 1;
    if (pageRow_ == 1) {
        playTones(sv_.sound, RisingSeries);
        showWarning(con_, TopOfScreenMessage);
        emptyBuffer();
    } else {
        changeRow(pageRow_ - 1);
    }
    // Needed on both paths: the warning changed the colours, and changeRow left the cursor away
    // from the cell.
    restoreCursorAfterMessage();
}

void StatGrid::moveDown() {
    column_ = 1;
    // The edge is the last filled row, not the last row a full page could hold: with four players
    // on the page it is row 4.
    if (pageRow_ == rowsHere()) {
        playTones(sv_.sound, FallingRowEdgeSeries);
        showWarning(con_, BottomOfScreenMessage);
        emptyBuffer();
    } else {
        changeRow(pageRow_ + 1);
    }
    restoreCursorAfterMessage();
}

void StatGrid::pageDown() {
    emptyBuffer();
    if (page_ == lastPage()) {
        playTones(sv_.sound, profile_.lastPageTones);
        clearMessage();
        showWarning(con_, profile_.endOfFileMessage);
        restoreCursorAfterMessage();
    } else {
        changePage(page_ + 1);
    }
}

void StatGrid::pageUp() {
    emptyBuffer();
    if (page_ == 1) {
        playTones(sv_.sound, RisingSeries);
        clearMessage();
        showWarning(con_, TopOfFileMessage);
        restoreCursorAfterMessage();
    } else {
        changePage(page_ - 1);
    }
}

// From the last column to the next row's first, and from the page's last row round to its
// first: the cursor never leaves the page.
void StatGrid::moveRight() {
    emptyBuffer();
    if (column_ == columnCount()) {
        changeRow(pageRow_ == rowsHere() ? 1 : pageRow_ + 1);
        column_ = 1;
    } else {
        // Even within a row the cells are drawn again, so that the stored value replaces a number
        // typed but not entered.
        drawRow(pageRow_, RowLook::Selected);
        ++column_;
    }
    placeCursor();
}

void StatGrid::moveLeft() {
    emptyBuffer();
    // The mirror of moveRight: from row 1, column 1 the cursor goes to the last column of the
    // page's last row.
    if (column_ == 1) {
        changeRow(pageRow_ == 1 ? rowsHere() : pageRow_ - 1);
        column_ = columnCount();
    } else {
        drawRow(pageRow_, RowLook::Selected);
        --column_;
    }
    placeCursor();
}

// --- Typing and storing -------------------------------------------------------------------

void StatGrid::storeCell() {
    const int row = screenRowOf(pageRow_);
    // The rules get the roster slot, the screen row and the raw text, which is empty when Enter is
    // pressed without typing. What they return is a column to advance from, not the one to land
    // on.
    int from = rules_.store(GridCell{currentPlayer(), row, column_}, buffer_);
    // Keeps the next column valid. With 16 columns, a return of 5 leads to column 6, 0 leads to
    // column 1, and 16 leads to the first column of the next row.
    from = std::clamp(from, 0, columnCount());
    // Comes after store() so that the row shows what the rules kept, including other cells of the
    // player that a check changed.
    drawRow(pageRow_, RowLook::Selected);
    if (from + 1 > columnCount()) {
        changeRow(pageRow_ == rowsHere() ? 1 : pageRow_ + 1);
        column_ = 1;
    } else {
        column_ = from + 1;
    }
    placeCursor();
    emptyBuffer();
}

void StatGrid::typeCharacter(char typed) {
    if (!rules_.accepts(column_, buffer_, typed)) {
        return;
    }
    // A lone 0 is replaced instead of extended, so 0 followed by 7 gives "7" and not "07". Once
    // the buffer is full, a further character is dropped and the same text is written again.
    if (buffer_ == "0") {
        buffer_.assign(1, typed);
    } else if (buffer_.size() < MaxBuffer) {
        buffer_ += typed;
    }
    writeBuffer();
}

// The buffer right-aligned on the cell's cursor column, over whatever the cell showed.
void StatGrid::writeBuffer() {
    useColours(con_, SelectedColours);
    const int length = static_cast<int>(buffer_.size());
    // The last character falls on the cursor column: "12" in a cell whose cursor column is 51
    // starts at column 50.
    con_.moveTo(screenRowOf(pageRow_), currentColumn().cursorColumn - length + 1);
    con_.write(buffer_);
    placeCursor();
}

// A buffer that has been typed into never becomes empty again: its last digit gives way to 0.
void StatGrid::eraseCharacter() {
    if (buffer_.empty()) {
        playTones(sv_.sound, profile_.nothingToEraseTones);
        return;
    }
    // Enter after erasing therefore passes "0" to the rules, while an untouched cell passes empty
    // text. A digit typed next replaces that 0.
    if (buffer_.size() == 1) {
        buffer_ = "0";
    } else {
        buffer_.pop_back();
    }
    // Two blanks ending on the cursor column, or all of a wider cell's columns: a one-digit
    // cell takes the gap to its left with it.
    useColours(con_, SelectedColours);
    // The blanks are needed because the shorter text starts further right: going from "12" to "1"
    // would leave the old first digit beside the new one. The mask "##.#" gives four blanks, "#"
    // the minimum of two.
    const GridColumn& column = currentColumn();
    const int width = std::max(MinimumErasedWidth, static_cast<int>(column.cell.mask.size()));
    con_.moveTo(screenRowOf(pageRow_), column.cursorColumn - width + 1);
    con_.writeRepeated(' ', width);
    writeBuffer();
}

// --- The save prompt ----------------------------------------------------------------------

void StatGrid::openSavePrompt() {
    rules_.markUpdated();
    emptyBuffer();
    // A number typed but not entered is lost here: the buffer is already empty, and this drawing
    // puts the stored values back.
    if (rowsHere() > 0) {
        drawRow(pageRow_, RowLook::Normal);
    }
    useColours(con_, NormalColours);
    con_.moveTo(MessageRow, 1);
    con_.writeRepeated(' ', SavePromptClearWidth);
    con_.moveTo(MessageRow, SavePromptColumn);
    con_.setCursor(false);
    con_.write(profile_.savePrompt);
    savePrompt_ = true;
}

void StatGrid::closeSavePrompt() {
    useColours(con_, NormalColours);
    con_.moveTo(MessageRow, 1);
    con_.writeRepeated(' ', SavePromptClearWidth);
    savePrompt_ = false;
    // The page stays as it was, but the selection restarts at its first cell, not where Esc was
    // pressed.
    pageRow_ = 1;
    column_ = 1;
    if (rowsHere() > 0) {
        drawRow(pageRow_, RowLook::Selected);
    }
    placeCursor();
}

// --- Keys ---------------------------------------------------------------------------------

void StatGrid::editingKey(Key key) {
    // Esc and the page keys come before the empty-page test below, so that the save prompt, and
    // with it the way out, can be reached without any players.
    if (key == keys::Esc) {
        openSavePrompt();
        return;
    }
    if (key == keys::PgDn) {
        pageDown();
        return;
    }
    if (key == keys::PgUp) {
        pageUp();
        return;
    }
    // Everything else works on a cell; an empty roster has none.
    if (rowsHere() == 0) {
        playTones(sv_.sound, key.isExtended() ? std::span<const Tone>(MeaninglessExtendedKeyTones)
                                              : profile_.meaninglessKeyTones);
        return;
    }
    // Every extended key returns from this switch, so the character tests further down see plain
    // keys only.
    if (key.isExtended()) {
        switch (key.scan()) {
        case keys::Up.scan():
            moveUp();
            return;
        case keys::Down.scan():
            moveDown();
            return;
        case keys::Right.scan():
            moveRight();
            return;
        case keys::Left.scan():
        case keys::ShiftTab.scan():
            moveLeft();
            return;
        default:
            playTones(sv_.sound, MeaninglessExtendedKeyTones);
            return;
        }
    }
    const char c = static_cast<char>(key.code());
    if (key == keys::Tab) {
        moveRight();
    } else if (key == keys::Enter) {
        storeCell();
    } else if (key == keys::Backspace) {
        // A point the column does not take falls through to the meaningless-key tones; one it does
        // take can still be refused by accepts().
        eraseCharacter();
    } else if (isDigit(c) || (c == '.' && rules_.takesPoint(column_, buffer_))) {
        typeCharacter(c);
    } else {
        playTones(sv_.sound, profile_.meaninglessKeyTones);
    }
}

void StatGrid::savePromptKey(Key key) {
    // No case here touches a row, so the prompt works the same with an empty roster. The sideways
    // keys go back to the grid, while the vertical ones only sound.
    if (key.isExtended()) {
        switch (key.scan()) {
        case keys::Right.scan():
        case keys::Left.scan():
        case keys::ShiftTab.scan():
            closeSavePrompt();
            return;
        case keys::Up.scan():
            playTones(sv_.sound, RisingSeries);
            return;
        case keys::Down.scan():
            playTones(sv_.sound, FallingRowEdgeSeries);
            return;
        case keys::PgDn.scan():
            playTones(sv_.sound, RefusedPageDownTones);
            return;
        default:
            playTones(sv_.sound, MeaninglessExtendedKeyTones);
            return;
        }
    }
    const char c = static_cast<char>(key.code());
    if (key == keys::Enter) {
        // Does not return, which is what ends the loop in run().
        rules_.leave();
    } else if (key == keys::Tab) {
        closeSavePrompt();
    } else if (key == keys::Esc) {
        // The prompt stays open; the update is only marked once more.
        rules_.markUpdated();
    } else if (isDigit(c)) {
        playTones(sv_.sound, profile_.savePromptDigitTones);
    } else if (key == keys::Backspace) {
        playTones(sv_.sound, profile_.savePromptBackspaceTones);
    } else {
        playTones(sv_.sound, profile_.meaninglessKeyTones);
    }
}

} // namespace il::entry

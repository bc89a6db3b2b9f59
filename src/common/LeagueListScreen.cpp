/*
 * Loads the league's team names, draws them in columns, and moves a highlight over them. The names
 * run down each column and then on to the next. The highlight keeps a 1-based position in the list
 * together with its row and column, and each move must change all three in step. A move restores
 * the old name's colours, changes the position, scrolls if it went sideways, and draws the new
 * highlight last. Only some columns fit on the screen, so list columns and screen columns are
 * numbered apart.
 */
#include "common/LeagueListScreen.h"

#include <algorithm>
#include <string_view>

#include "common/ScreenFrame.h"
#include "common/ScreenText.h"
#include "services/Console.h"
#include "services/Services.h"

namespace il {

namespace {

constexpr ScreenText Title{1, 34, "LEAGUE TEAMS"};
constexpr ScreenText Labels[] = {
    {6, 17, "TEAM NAME :"},
    {3, 60, "DAY  :"},
    {4, 60, "TIME :"},
};

// The list screen's colours by role (the names' are the caller's).
struct ListColours {
    ColourPair screen; // the frame and the labels
    ColourPair title;  // "LEAGUE TEAMS"
};
constexpr ListColours Colours{
    .screen = {Colour::BrightWhite, Colour::Blue},
    .title = {Colour::BrightWhite, Colour::Black},
};

// The list holds at most 100 positions; anything a file holds beyond them is not shown.
int heldCount(const std::vector<std::string>& names) {
    return std::min(static_cast<int>(names.size()), LeagueTeamList::Capacity);
}

} // namespace

// Tries the file with the drive and path left from the last check. findDataFile may change
// check.name, so the load and the returned screen use the name it settled on; it does not return
// when the user fails to find the file.
LeagueListScreen drawLeagueListScreen(Services& sv, FileCheck& check) {
    check.base = LeagueTeamList::FileBase;
    check.extension = LeagueTeamList::FileExtension;
    check.name = check.drive + check.path + check.base + check.extension;
    findDataFile(sv, check);
    LeagueListScreen screen{LeagueTeamList::load(sv.files, check.name), check.name};

    Console& con = sv.console;
    con.setColour(Colours.screen);
    con.clear();
    // The frame routine shows the cursor; this screen keeps it as it was.
    bool cursorVisible = con.cursorVisible();
    int cursorStart = con.cursorStartLine();
    int cursorStop = con.cursorStopLine();
    drawScreenFrame(con, Colours.screen);
    con.setCursor(cursorVisible, cursorStart, cursorStop);

    con.setColour(Colours.title);
    con.moveTo(Title.row, Title.column);
    con.setCursor(false);
    con.write(Title.text);

    con.setColour(Colours.screen);
    for (const ScreenText& label : Labels) {
        writeAt(con, label);
    }

    const auto& names = screen.names();
    // Draws only the columns that fit; scrolling to later ones is left to LeagueHighlight. Here
    // `i` counts from 0, so i == NamesPerColumn starts the second column at the top row.
    int shown =
        std::min(heldCount(names), leaguescreen::NamesPerColumn * leaguescreen::ShownColumns);
    for (int i = 0; i < shown; ++i) {
        int row = leaguescreen::FirstNameRow + i % leaguescreen::NamesPerColumn;
        int column = leaguescreen::screenColumn(i / leaguescreen::NamesPerColumn + 1);
        writeAt(con, row, column, names[static_cast<std::size_t>(i)]);
    }
    return screen;
}

// `names` has been moved from, so the count is taken from names_. Members are initialised in the
// order the class declares them: names_ has to come before count_, and count_ before columnCount_.
// The column count rounds up, so a partly filled last column counts and an empty list has none.
LeagueHighlight::LeagueHighlight(Console& con, std::vector<std::string> names, NameColours normal,
                                 NameColours highlight)
    : con_(con), names_(std::move(names)), normal_(normal), highlight_(highlight),
      count_(heldCount(names_)),
      columnCount_((count_ + leaguescreen::NamesPerColumn - 1) / leaguescreen::NamesPerColumn) {}

// Columns count from 1, and one outside the list has length 0, which also covers an empty list.
// The last column holds what the full ones leave: with two full columns and 3 more names, column 3
// has length 3.
int LeagueHighlight::columnLength(int column) const {
    if (column < 1 || column > columnCount_) {
        return 0;
    }
    if (column < columnCount_) {
        return leaguescreen::NamesPerColumn;
    }
    return count_ - leaguescreen::NamesPerColumn * (columnCount_ - 1);
}

// Empty when nothing is selected (index_ is 0) or the list holds no names.
std::string LeagueHighlight::selected() const {
    if (index_ < 1 || index_ > count_) {
        return {};
    }
    return names_[static_cast<std::size_t>(index_ - 1)];
}

void LeagueHighlight::drawName(int index, NameColours colours) {
    if (index < 1 || index > count_) {
        return; // an empty list: position 1 holds no name to draw
    }
    // Turns the list position into a list column, then into a screen column relative to
    // firstShown_. A name scrolled out of view is skipped, not drawn in the wrong place.
    int listColumn = (index - 1) / leaguescreen::NamesPerColumn + 1;
    int shownColumn = listColumn - firstShown_ + 1;
    if (shownColumn < 1 || shownColumn > leaguescreen::ShownColumns) {
        return;
    }
    con_.setColour(colours.foreground, colours.background);
    writeAt(con_, leaguescreen::FirstNameRow + (index - 1) % leaguescreen::NamesPerColumn,
            leaguescreen::screenColumn(shownColumn), names_[static_cast<std::size_t>(index - 1)]);
}

void LeagueHighlight::drawShownColumns() {
    const std::string blank(leaguescreen::NameWidth, ' ');
    con_.setColour(normal_.foreground, normal_.background);
    for (int shown = 1; shown <= leaguescreen::ShownColumns; ++shown) {
        // List position of the top name in this screen column: with firstShown_ at 2, the first
        // screen column starts at NamesPerColumn + 1.
        int first = (firstShown_ + shown - 2) * leaguescreen::NamesPerColumn + 1;
        for (int row = 1; row <= leaguescreen::NamesPerColumn; ++row) {
            // Positions past the end are written as blanks, to wipe names left there by the
            // columns shown before.
            int index = first + row - 1;
            const std::string& text =
                index <= count_ ? names_[static_cast<std::size_t>(index - 1)] : blank;
            writeAt(con_, leaguescreen::FirstNameRow + row - 1, leaguescreen::screenColumn(shown),
                    text);
        }
    }
}

// Shifts the view just far enough to bring column_ into it. If three columns were shown from
// column 1, moving to column 4 would make column 2 the first. The redraw uses normal colours
// throughout, so showSelected() has to follow it.
void LeagueHighlight::scrollToSelection() {
    int first = firstShown_;
    if (column_ < first) {
        first = column_;
    } else if (column_ > first + leaguescreen::ShownColumns - 1) {
        first = column_ - leaguescreen::ShownColumns + 1;
    }
    if (first != firstShown_) {
        firstShown_ = first;
        drawShownColumns();
    }
}

void LeagueHighlight::showSelected() {
    drawName(index_, highlight_);
    con_.setColour(highlight_.foreground, highlight_.background);
    writeAt(con_, leaguescreen::CandidateRow, leaguescreen::CandidateColumn, selected());
    con_.setCursor(false);
}

// On an empty list index_ still becomes 1, but nothing is highlighted, selected() is empty and all
// four moves refuse. Call deselect() first if another name is highlighted, as this does not
// restore its colours.
void LeagueHighlight::selectFirst() {
    index_ = 1;
    row_ = 1;
    column_ = 1;
    scrollToSelection();
    showSelected();
}

void LeagueHighlight::deselect() {
    // Must come before index_ is cleared, since drawName() ignores position 0. With index_ at 0
    // the moves return false until selectFirst().
    drawName(index_, normal_);
    index_ = 0;
    row_ = 1;
    column_ = 1;
}

// Stops at the top of the column instead of going on to the previous one; false means nothing
// moved.
bool LeagueHighlight::up() {
    if (index_ == 0 || row_ - 1 < 1) {
        return false;
    }
    drawName(index_, normal_);
    --row_;
    --index_;
    showSelected();
    return true;
}

bool LeagueHighlight::down() {
    // The column's real length is the limit, so index_ cannot run past the last name in a short
    // column.
    if (index_ == 0 || row_ + 1 > columnLength(column_)) {
        return false;
    }
    drawName(index_, normal_);
    ++row_;
    ++index_;
    showSelected();
    return true;
}

bool LeagueHighlight::right() {
    if (index_ == 0 || column_ + 1 > columnCount_) {
        return false;
    }
    drawName(index_, normal_);
    ++column_;
    // The same row one column on lies NamesPerColumn positions further. Going from row 5 into a
    // column of 3 names then takes 2 off again, ending on row 3.
    index_ += leaguescreen::NamesPerColumn;
    int length = columnLength(column_);
    if (length < row_) {
        // A shorter last column: land on its last name.
        index_ += length - row_;
        row_ = length;
    }
    scrollToSelection();
    showSelected();
    return true;
}

bool LeagueHighlight::left() {
    if (index_ == 0 || column_ - 1 < 1) {
        return false;
    }
    drawName(index_, normal_);
    --column_;
    // No row adjustment is needed as in right(): a column with another to its right is always
    // full.
    index_ -= leaguescreen::NamesPerColumn;
    scrollToSelection();
    showSelected();
    return true;
}

void writeTeamMenuHelp(Console& con, const std::array<leaguescreen::KeyHelp, 2>& help,
                       ColourPair text, ColourPair key) {
    con.setColour(text.foreground, text.background);
    writeAt(con, leaguescreen::MenuTitle);
    for (const leaguescreen::KeyHelp& h : help) {
        con.moveTo(h.row, h.column);
        con.write(leaguescreen::PressText);
        // Only the key name gets the key colours; the text colours are set again for the action
        // and stay set on return.
        con.setColour(key.foreground, key.background);
        con.write(h.key);
        con.setColour(text.foreground, text.background);
        con.write(h.action);
    }
}

} // namespace il

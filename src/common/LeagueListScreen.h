#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataFileCheck.h"
#include "common/ScreenText.h"
#include "data/LeagueTeamList.h"

#include "services/Colour.h"

namespace il {

class Console;
struct Services;

// Where the league team list screen puts its names: list position p stands in list column
// (p - 1) / 15 + 1 at row (p - 1) % 15 + 9.
namespace leaguescreen {
inline constexpr int NamesPerColumn = 15;
inline constexpr int FirstNameRow = 9;
inline constexpr int ShownColumns = 5; // name columns the screen has room for (75 names)
inline constexpr int NameWidth = LeagueTeamList::EntryWidth;
inline constexpr int CandidateRow = 6; // the highlighted name is shown again here
inline constexpr int CandidateColumn = 29;

// Screen column of the n-th name column shown (4, 19, 34, 49, 64).
constexpr int screenColumn(int shownColumn) {
    return 15 * shownColumn - 11;
}

// What the main menu's team selection and the team data base's Team Menu both write over the
// list: the title, two key-help lines (" Press ", the key in the key colours, then what it
// does) and the legend of the cursor keys.
inline constexpr ScreenText MenuTitle{1, 34, " Team Menu  "};
struct KeyHelp {
    int row;
    int column;
    std::string_view key;
    std::string_view action;
};
inline constexpr std::string_view PressText = " Press ";
// Codes 24, 25, 27 and 26 are the arrow glyphs up, down, left and right.
inline constexpr ScreenText ArrowLegend{
    24, 7, " <\x18> PREV. TEAM, <\x19> NEXT TEAM, <\x1B> PREV. COLUMN, <\x1A> NEXT COLUMN "};
} // namespace leaguescreen

// Writes the Team Menu title and the key-help lines in `text` colours, each key in `key`
// colours; the console is left in `text` colours.
void writeTeamMenuHelp(Console& con, const std::array<leaguescreen::KeyHelp, 2>& help,
                       ColourPair text, ColourPair key);

// What the league list screen leaves for its caller: the league's teams and the name under which
// the list file was found (the team data base writes the list back under it).
struct LeagueListScreen {
    LeagueTeamList list;
    std::string fileName;

    const std::vector<std::string>& names() const { return list.names(); }
    int count() const { return list.count(); }
};

// The league team list screen: locates "tlx01.dat" with the file check (whose drive and path
// carry over from the caller's earlier checks), loads the list and draws the frame, the titles
// and the first five columns of names.
LeagueListScreen drawLeagueListScreen(Services& sv, FileCheck& check);

// The colours of a name on the list screen.
using NameColours = ColourPair;

// The highlight over the names of the list screen, moved with the cursor keys.
//
// The screen has five name columns; a list of more than 75 names has a sixth and a seventh.
// While the highlight stays in columns 1 to 5 the screen is the one drawLeagueListScreen drew.
// Moving right past the fifth shown column scrolls the names sideways by whole columns, so that the
// screen shows list columns 2-6 (or 3-7) with the highlight in the rightmost one; moving left past
// the first shown column scrolls back the same way.
class LeagueHighlight {
  public:
    LeagueHighlight(Console& con, std::vector<std::string> names, NameColours normal,
                    NameColours highlight);

    // Selects position 1 (row 1 of column 1) and shows it at its place and on row 6.
    void selectFirst();
    // Draws the selected name in the normal colours again and selects nothing.
    void deselect();

    // Each move returns false, changing nothing, when it would leave the column or the list;
    // the caller beeps.
    bool up();
    bool down();
    bool left();
    bool right();

    // The selected name (empty when the list is empty or nothing is selected).
    std::string selected() const;
    int index() const { return index_; }
    int row() const { return row_; }
    int column() const { return column_; }
    int columnCount() const { return columnCount_; }
    int columnLength(int column) const;
    // The list column shown in the screen's first name column.
    int firstShownColumn() const { return firstShown_; }

  private:
    void drawName(int index, NameColours colours);
    void drawShownColumns();
    void showSelected();
    void scrollToSelection();

    Console& con_;
    std::vector<std::string> names_;
    NameColours normal_;
    NameColours highlight_;
    int count_;
    int columnCount_;
    int index_ = 0; // 0: nothing selected
    int row_ = 1;
    int column_ = 1;
    int firstShown_ = 1;
};

} // namespace il

/*
 * Supplies the positions, texts and sizes with which the menu and the player list draw themselves.
 * Each screen has its own namespace because both use names such as TeamLabel with different
 * values, and a source file takes in the one it needs. Positions are given as row, then column.
 * Many numbers depend on each other or on a text's length, so a changed text or row can require
 * its neighbours to move too.
 */
#pragma once

#include <array>
#include <string_view>

#include "common/ScreenText.h"

// The Modification Menu, its confirmation screens, its notices and the player list.
namespace il::menuscreen {

inline constexpr ScreenText TeamLabel{1, 28, " TEAM: "};
// The label's 7 characters fill columns 28 to 34, so the name follows directly at 35.
inline constexpr int TeamNameColumn = 35;
inline constexpr Box MenuBox{1, 53, 11, 80};
inline constexpr ScreenText Title{1, 56, " Modification Menu "};
inline constexpr int FirstItemRow = 2;
inline constexpr int ItemColumn = 58;
// Index 0 goes to row 2 and index 8 to row 10, just inside the box that ends at row 11; the blank
// entry leaves row 7 empty. The keys shown are only text: menuKey decides what they do.
inline constexpr std::array<std::string_view, 9> Items = {
    "Add Player        1", "Modify Player     2", "Delete Player     3",
    "Print Player      4", "Print Team        5", " ",
    "Team Menu         9", "Erase Team Data   D", "Delete Team       Z",
};
// Ends the unbroken run of digits from '1' that menuKey accepts; 9 is tested separately.
inline constexpr char HighestNumberedItem = '5';

// Delete Team and Erase Team Data ask first, in a box of their own.
inline constexpr Box QuestionBox{6, 8, 14, 70};
// Three text lines take rows 8 to 10, so a fourth would land on the question in row 11.
inline constexpr int QuestionTextRow = 8;
inline constexpr int QuestionColumn = 12;
inline constexpr int QuestionRow = 11;
inline constexpr std::array<std::string_view, 3> DeleteTeamTexts = {
    "The DELETE TEAM option deletes the team file from",
    "your disk drive and also removes the team from",
    "your Team Data Base directory.",
};
inline constexpr std::string_view DeleteTeamQuestion =
    "Are you sure you want to DELETE this team? ";
inline constexpr std::array<std::string_view, 2> EraseTexts = {
    "The ERASE DATA option clears the data for each",
    "player in the current team data base",
};
inline constexpr std::string_view EraseQuestion = "Are you sure you want to ERASE the data? ";
inline constexpr ScreenText Erasing{17, 20, "Erasing Data For ==>"};
inline constexpr int ErasedNameColumn = 42;
inline constexpr int ErasedNameWidth = 17;

inline constexpr ScreenText RosterFull{12, 33, "ROSTER IS FULL"};
inline constexpr ScreenText PressSpace{13, 28, "PRESS SPACE BAR TO CONTINUE"};
inline constexpr ScreenText TooManyNames{23, 20, "THERE ARE TWO MANY NAMES IN THE DATABASE"};
inline constexpr ScreenText SeeManual{24, 20, "SEE MANUAL FOR FURTHER INSTRUCTIONS"};

} // namespace il::menuscreen

namespace il::listscreen {

inline constexpr ScreenText TeamLabel{1, 29, " TEAM: "};
// This and the next two texts form one sentence in row 2 (columns 14, 21 and 30), split so that
// the middle word can have reversed colours.
inline constexpr ScreenText Move{2, 14, "  Move "};
inline constexpr ScreenText Highlight{2, 21, "Highlight"};
inline constexpr ScreenText UpOrDown{2, 30, " up or down to select player   "};
inline constexpr int ActionRow = 2;
inline constexpr int ActionColumn = 65;
inline constexpr ScreenText MenuWord{3, 66, "Menu"};
inline constexpr ScreenText ThenEnter{3, 18, " then press <ENTER> to activate player "};
// \x18 and \x19 are the up and down arrows of the IBM PC character set.
inline constexpr ScreenText Legend{
    24, 4, " <\x18> Prev. Player, <\x19> Next Player, <PGUP> Prev. Page, <PGDN> Next Page "};
inline constexpr ScreenText MorePlayers{22, 26, " More players on next page "};

// The box holds the page's players from row 5; its bottom row follows their number.
inline constexpr int BoxTop = 4;
inline constexpr int BoxLeft = 6;
inline constexpr int BoxRight = 65;
inline constexpr int FirstRow = 5;
// A full page takes rows 5 to 19 with the box's bottom edge in row 20; 17 players would push that
// edge onto the MorePlayers text in row 22.
inline constexpr int PlayersPerPage = 15;
// Must stay two columns left of LastNameColumn, since drawLine writes two spaces from here and
// then the name.
inline constexpr int HighlightColumn = 8;
inline constexpr int LastNameColumn = 10;
inline constexpr int FirstNameColumn = 40;
inline constexpr int NumberColumn = 60;

struct Tone {
    double frequency;
    double ticks;
};
inline constexpr std::array<Tone, 2> ErrorSound = {{{555, 2}, {111, 1}}};

} // namespace il::listscreen

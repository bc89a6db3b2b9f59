#pragma once

#include <array>
#include <string_view>

#include "common/ScreenText.h"

// The player data form's labels, derived-value places and messages.
namespace il::formscreen {

inline constexpr ScreenText TeamLabel{1, 29, "TEAM: "};
inline constexpr int TeamNameColumn = 35;

// The labels drawn, in order. The headings of the two split batting lines (rows 13 and 17)
// and their titles are not drawn: those lines are kept but never shown.
enum class LabelColours { Value, Label };
struct FormLabel {
    ScreenText text;
    LabelColours colours;
};
inline constexpr std::array<FormLabel, 8> Labels = {{
    {{2, 1, " Player Data Form "}, LabelColours::Value},
    {{2, 19, " Save Player       Player Menu     Number 0-98 "}, LabelColours::Label},
    {{4, 5, "First               Last                    Middle"}, LabelColours::Label},
    {{6, 5, "Bats     Throws    Position 0-9    ERR       PO         A"}, LabelColours::Label},
    {{8, 5, " Batter Year to Date Statistics "}, LabelColours::Value},
    {{9, 3, " AVG   G   AB    R    H   2B   3B   HR   RBI  TBB  SO   SB   CS   SH   SF"},
     LabelColours::Label},
    {{20, 5, " Pitcher Statistics "}, LabelColours::Value},
    {{21, 1, "  W    L   ERA   G   GS   CG   SHO  SV    IP    H   ER   BB   SO   PCT   ERAI"},
     LabelColours::Label},
}};

// The derived figures beside the batting title: k = its length + its column + 22.
inline constexpr int DerivedColumn = 32 + 5 + 22;
inline constexpr ScreenText ObpLabel{8, DerivedColumn, "OBP"};
inline constexpr ScreenText SlgLabel{8, DerivedColumn + 10, "SLG"};
inline constexpr ScreenText FaLabel{6, DerivedColumn + 10, "FA"};
struct Place {
    int row;
    int column;
};
inline constexpr Place ObpValue{8, DerivedColumn + 4};
inline constexpr Place SlgValue{8, DerivedColumn + 14};
inline constexpr Place FaValue{6, DerivedColumn + 14};
inline constexpr std::string_view FigureMask = "####";
inline constexpr std::string_view PctMask = "###.#";
inline constexpr std::string_view NoFigure = "   0"; // ERA and PCT before they are computed
// Where G is repeated for the split lines, though they are not shown.
inline constexpr std::array<Place, 2> SplitGamesPlaces = {{{14, 8}, {18, 8}}};

// Messages, in rows 23 to 25.
inline constexpr int FirstMessageRow = 23;
inline constexpr int MessageRows = 3;
inline constexpr int MessageWidth = 79;
inline constexpr ScreenText NeedsNumber{24, 5, "This input requires a number value "};
inline constexpr ScreenText NumberIs99{24, 5, "The player number cannot be 99"};
inline constexpr ScreenText NumberTaken{
    23, 5, "This number has already been assigned as well as the following "};
inline constexpr ScreenText NumberMissing{
    23, 5, "You need to enter a player number the following are already used "};
inline constexpr ScreenText ExtraBasesAboveHits{
    24, 5, "The Doubles, Triples, and Home Runs are greater than Hits "};
inline constexpr ScreenText AtBatsBelowHits{24, 19, " Players AT BATS are less than TOTAL HITS "};
inline constexpr ScreenText NoGames{24, 5, "You have not entered in the number of Games played "};
inline constexpr ScreenText BadOuts{
    24, 5, "The inning pitched data needs to end in .1 for 1 out or .2 for 2 outs"};
inline constexpr ScreenText NoEraInnings{24, 5,
                                         "The is no entry for ERAI this is needed for the ERA"};
inline constexpr ScreenText LastNameEndsRoster{
    24, 5, "This Last name marks the end of the roster; enter another "};

// The numbers in use, 4 columns apart, 20 to a row, from row 24; more than 40 are not listed.
inline constexpr int UsedNumbersRow = 24;
inline constexpr int UsedNumbersStep = 4;
inline constexpr int UsedNumbersPerRow = 20;
inline constexpr int UsedNumbersShown = 40;

// The choices of "Save Player" and "Player Menu" (bats and throws are the player's fields'
// own, PlayerFieldRules.h).
inline constexpr std::array<std::string_view, 2> YesNoChoices = {"N", "Y"};

} // namespace il::formscreen

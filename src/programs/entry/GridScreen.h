#pragma once

#include <string_view>

#include "common/ScreenText.h"
#include "services/Colour.h"

// The parts of the statistics grid's screen that both entry programs share.
namespace il::entry {

// A colour role: foreground on background.
struct RoleColours {
    Ink foreground;
    Colour background;
};

inline constexpr RoleColours NormalColours{Colour::BrightWhite, Colour::Black};
inline constexpr RoleColours SelectedColours{Colour::Blue, Colour::BrightWhite};
inline constexpr RoleColours HeadingColours{Colour::Yellow, Colour::Black};
inline constexpr RoleColours FooterColours{Colour::Red, Colour::Black};
inline constexpr RoleColours WarningColours{Colour::Green, Colour::Black};

inline constexpr int TotalsRow = 3;
inline constexpr int TopRuleRow = 4;
inline constexpr int HeadingRow = 5;
inline constexpr int HeadingColumn = 22;
inline constexpr int BottomRuleRow = 22;
inline constexpr int MessageRow = 24;
inline constexpr int MessageColumn = 1;
inline constexpr int SavePromptColumn = 12;
inline constexpr int SavePromptClearWidth = 77;
inline constexpr unsigned char RuleCharacter = '_';

inline constexpr ScreenText TotalsLabel{TotalsRow, 1, "TEAM TOTALS"};
inline constexpr ScreenText NameHeading{HeadingRow, 1, "NAME"};
inline constexpr ScreenText SaveFooter{25, 2, "<ESC> TO SAVE DATA"};
inline constexpr ScreenText MoreFooter{25, 60, "PAGE DOWN FOR MORE"};

// A row: the name area is blanked first, then the name written over it.
inline constexpr int NameAreaWidth = 20;
// Where the cursor rests once a row is drawn: the first cell.
inline constexpr int RowCursorColumn = 22;
// The cursor shape while a cell is current: the full block.
inline constexpr int CellCursorStart = 0;
inline constexpr int CellCursorStop = 8;

inline constexpr std::string_view TopOfScreenMessage = "REACHED THE TOP OF THE SCREEN   ";
inline constexpr std::string_view BottomOfScreenMessage = "REACHED THE BOTTOM OF THE SCREEN";
inline constexpr std::string_view TopOfFileMessage = "TOP OF THE TEAM FILE            ";

} // namespace il::entry

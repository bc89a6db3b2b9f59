#pragma once

#include <string_view>

#include "common/ScreenText.h"
#include "services/Colour.h"

// The season update's screens as data: texts, places and colours.
namespace il::season {

struct ColourRole {
    Ink foreground;
    Colour background;
};

// The green screen with its frame, under the question and the "UPDATING " line.
inline constexpr ColourRole ScreenColours{Colour::BrightWhite, Colour::Green};

// --- The question -----------------------------------------------------------------------

inline constexpr ColourRole QuestionColours{Colour::BrightWhite, Colour::Black};
inline constexpr Box QuestionBox{10, 27, 15, 54};
inline constexpr ScreenText QuestionFirstLine{12, 28, "UPDATE THE DATA BASE"};
inline constexpr ScreenText QuestionSecondLine{13, 28, "WITH THE NEW DATA (Y/N)"};
// Where the block cursor waits for the answer, and a "Y" is echoed.
inline constexpr int AnswerRow = 13;
inline constexpr int AnswerColumn = 52;
inline constexpr int BlockCursorStart = 0;
inline constexpr int BlockCursorStop = 8;

// --- The update -------------------------------------------------------------------------

// Followed by the team's name; it stays until the program hands over.
inline constexpr ScreenText UpdatingText{12, 30, "UPDATING "};

// --- A failed update --------------------------------------------------------------------

// The run-time error notice of the game programs, with a line saying that the team file was
// left as it was.
inline constexpr ColourRole FailureColours{Colour::BrightWhite, Colour::Blue};
inline constexpr Box FailureBox{21, 22, 25, 58};
inline constexpr int FailureClearColumn = 24;
inline constexpr int FailureClearWidth = 33;
inline constexpr ScreenText ErrorCodeText{22, 31, "ERROR CODE =>"}; // then the error number
inline constexpr ScreenText UnchangedText{23, 27, "THE DATA BASE IS UNCHANGED"};
inline constexpr ScreenText ReturnText{24, 24, "PRESS <ESC> TO RETURN TO THE MENU"};

// --- A warning after the game went in ----------------------------------------------------

// The same notice, when a step after the team file was put in place failed (the game is
// counted; the next start finishes the rest) or damaged journal lines were set aside.
inline constexpr ScreenText UpdatedText{23, 28, "THE DATA BASE IS UPDATED"};
inline constexpr ScreenText JournalSetAsideText{23, 25, "UPDATED; JOURNAL LINE SET ASIDE"};

// --- A game with players the roster no longer holds -------------------------------------

// Their lines would go to no one or to someone else: the update is refused, the players are
// named (as many as the lines hold), and the game stays for the hub to mend.
inline constexpr Box NotOnRosterBox{17, 10, 25, 70};
inline constexpr ScreenText NotOnRosterText{
    18, 12, "NOT ON THE TEAM'S ROSTER NOW, WITH LINES IN THE GAME:"};
inline constexpr int NotOnRosterFirstRow = 19;
inline constexpr int NotOnRosterRows = 3;
inline constexpr int NotOnRosterColumn = 12;
inline constexpr int NotOnRosterWidth = 57;
inline constexpr ScreenText NotAddedText{22, 12,
                                         "THE GAME WAS NOT ADDED: THE DATA BASE IS UNCHANGED."};
inline constexpr ScreenText MendText{23, 12,
                                     "PUT THE PLAYERS BACK OR CLEAR THEIR LINES AND TRY AGAIN."};
inline constexpr ScreenText NotOnRosterReturnText{24, 24, "PRESS <ESC> TO RETURN TO THE MENU"};

} // namespace il::season

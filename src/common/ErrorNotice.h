#pragma once

#include "common/ScreenText.h"
#include "services/Colour.h"

namespace il {

class Console;
class RuntimeError;

// The notice of the programs' error handlers, in the box at rows 22-25, columns 22-58: row 23
// blanked inside the box, "ERROR CODE =>" and the error number, and "PRESS <ESC> TO RETURN TO
// THE MENU" below; the cursor hidden; all in `colours`, which the console keeps. The caller
// waits for Esc and goes where its handler goes.
namespace errornotice {
inline constexpr Box NoticeBox{22, 22, 25, 58};
inline constexpr int BlankRow = 23;
inline constexpr int BlankColumn = 24;
inline constexpr int BlankWidth = 33;
inline constexpr ScreenText ErrorCode{23, 31, "ERROR CODE =>"};
inline constexpr ScreenText PressEsc{24, 24, "PRESS <ESC> TO RETURN TO THE MENU"};

inline constexpr ScreenText PrintingInterrupted{23, 24, "THE PRINTING HAS BEEN INTERRUPTED"};
inline constexpr int InterruptedBlankRow = 24;
inline constexpr ScreenText PressSpace{24, 26, "PRESS <SPACE BAR> TO CONTINUE"};
} // namespace errornotice

void drawErrorNotice(Console& con, int errorNumber, ColourPair colours);

// What the notice cannot say for want of room (the error's reason, "the PDF printer cannot
// load its renderer: ..."), as one line on stderr, which is the error log while the screen is
// up.
void writeToErrorLog(const RuntimeError& error);

// The notice of a report stopped with F1, in the same box: "THE PRINTING HAS BEEN
// INTERRUPTED", row 24 blanked inside the box, then "PRESS <SPACE BAR> TO CONTINUE". The caller
// waits for the space bar.
void drawPrintingInterrupted(Console& con, ColourPair colours);

} // namespace il

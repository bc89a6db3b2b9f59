#pragma once

#include "common/ScreenText.h"
#include "services/Colour.h"

namespace il {

class Console;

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
} // namespace errornotice

void drawErrorNotice(Console& con, int errorNumber, ColourPair colours);

} // namespace il

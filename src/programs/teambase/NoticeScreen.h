#pragma once

#include <string_view>

#include "common/ScreenText.h"

// The boxes TLX02 shows before it returns to the main menu: a run-time error, and a report
// stopped with F1.
namespace il::noticescreen {

inline constexpr Box NoticeBox{22, 22, 25, 58};
inline constexpr int BlankWidth = 33;
inline constexpr int BlankColumn = 24;

inline constexpr int ErrorBlankRow = 23;
inline constexpr ScreenText ErrorCode{23, 31, "ERROR CODE =>"};
inline constexpr ScreenText BackToMenu{24, 24, "PRESS <ESC> TO RETURN TO THE MENU"};

inline constexpr ScreenText PrintingInterrupted{23, 24, "THE PRINTING HAS BEEN INTERRUPTED"};
inline constexpr int InterruptedBlankRow = 24;
inline constexpr ScreenText Continue{24, 26, "PRESS <SPACE BAR> TO CONTINUE"};
// What stops the printer: a form feed, normal pitch, underline off.
inline constexpr std::string_view StopPrinterCodes[] = {"\x0C", "\x12",
                                                        std::string_view("\x1B-\0", 3)};

} // namespace il::noticescreen

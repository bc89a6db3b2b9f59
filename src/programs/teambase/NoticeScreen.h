#pragma once

#include <string_view>

#include "common/ScreenText.h"

// The box TLX02 shows when a report is stopped with F1 (its run-time error box is the shared
// error notice).
namespace il::noticescreen {

inline constexpr Box NoticeBox{22, 22, 25, 58};
inline constexpr int BlankWidth = 33;
inline constexpr int BlankColumn = 24;

inline constexpr ScreenText PrintingInterrupted{23, 24, "THE PRINTING HAS BEEN INTERRUPTED"};
inline constexpr int InterruptedBlankRow = 24;
inline constexpr ScreenText Continue{24, 26, "PRESS <SPACE BAR> TO CONTINUE"};
// What stops the printer: a form feed, normal pitch, underline off.
inline constexpr std::string_view StopPrinterCodes[] = {"\x0C", "\x12",
                                                        std::string_view("\x1B-\0", 3)};

} // namespace il::noticescreen

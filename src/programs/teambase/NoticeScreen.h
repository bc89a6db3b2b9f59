#pragma once

#include <string_view>

#include "common/ScreenText.h"

// What TLX02 sends when a report is stopped with F1 (the notices themselves are the shared
// ones of common/ErrorNotice.h).
namespace il::noticescreen {

// What stops the printer: a form feed, normal pitch, underline off.
inline constexpr std::string_view StopPrinterCodes[] = {"\x0C", "\x12",
                                                        std::string_view("\x1B-\0", 3)};

} // namespace il::noticescreen

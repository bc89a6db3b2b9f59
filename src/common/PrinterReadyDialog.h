#pragma once

#include <cstdint>
#include <functional>

#include "services/Colour.h"

namespace il {

struct Services;

// The colours of the printer-ready dialog. The game programs use the defaults; the team data
// base passes its own scheme's.
struct PrinterReadyColours {
    Ink text = Colour::BrightWhite;       // the frames and the instructions
    Colour back = Colour::Blue;           // the whole screen
    Ink title = blinking(Colour::White);  // "IS YOUR PRINTER READY?"
    Ink laser = blinking(Colour::Yellow); // " LAZER QUALITY        "
};

struct PrinterReady {
    std::int16_t ready = 0;     // TRUE after Enter
    std::int16_t cancelled = 0; // TRUE after Esc: the caller prints nothing
};

// Asks the user to make the printer ready before a report. Arms F1 with the caller's
// stop-printing notice (it stays armed after the dialog); `laserPrinter` is set to FALSE and
// becomes TRUE when the user presses L. Returns on Enter or Esc; other keys are ignored.
PrinterReady askPrinterReady(Services& sv, std::int16_t& laserPrinter,
                             std::function<void()> stopPrintingNotice,
                             const PrinterReadyColours& colours = {});

} // namespace il

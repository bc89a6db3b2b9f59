#pragma once

#include <cstdint>
#include <string>

namespace il {

// The control texts the reports send to the printer, for the kind of printer in use.
struct PrinterCodes {
    std::string boldOff;
    std::string boldOn;
    std::string normalPitch;
    std::string condensedPitch;
    std::string underlineOn;
    std::string underlineOff;
    std::string cancelLine;
    std::string formFeed;
};

// The codes for a laser printer when `laserPrinter` is TRUE (any value but 0), otherwise those
// for a dot-matrix printer.
PrinterCodes printerCodes(std::int16_t laserPrinter);

} // namespace il

#pragma once

#include <memory>
#include <string>

#include "backends/printer/PrinterWait.h"
#include "services/Printer.h"

namespace il {

class Environment;

// "LPT1:": the sink INNINGLEDGER_PRINTER names ("pdf:FOLDER" makes each run a PDF file in
// FOLDER on the sheet of pdfPageSetupSetting, "raw:PATH" appends the bytes to a file, device
// or named pipe, "lp:QUEUE" sends them as one raw job to a print queue); without it, PDF
// files go to "prints" in the current folder. `wakeups` (kept by reference) end a wait for a
// printer that takes nothing early. A setting that does not read is refused with error 52.
std::unique_ptr<PrinterSink> makePrinterSink(const Environment& env,
                                             const PrinterWakeups& wakeups = NoPrinterWakeups);

// The folder PDF prints go to ("prints" when nothing is set, FOLDER of "pdf:FOLDER"), as the
// setting names it; empty when the printer is not a PDF one (or the setting does not read).
std::string pdfPrintFolder(const Environment& env);

// The printer in use and whether it can print now, in one line for the user
// ("PDF files in prints/ (letter paper): can print"). Makes nothing and prints nothing.
std::string printerStatusLine(const Environment& env);

} // namespace il

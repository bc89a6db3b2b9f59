#pragma once

#include <memory>

#include "services/Printer.h"

namespace il {

class Environment;

// "LPT1:": the sink INNINGLEDGER_PRINTER names ("raw:PATH" appends the bytes to a file or
// device, "lp:QUEUE" sends them as one raw job to a print queue); without it, raw bytes are
// appended to "inningledger-printer.prn" in the current folder.
std::unique_ptr<PrinterSink> makePrinterSink(const Environment& env);

} // namespace il

#pragma once

#include <memory>

#include "services/Printer.h"

namespace il {

class Environment;

// "LPT1:": the sink INNINGLEDGER_PRINTER names ("pdf:FOLDER" makes each run a PDF file in
// FOLDER, "raw:PATH" appends the bytes to a file or device, "lp:QUEUE" sends them as one raw
// job to a print queue); without it, PDF files go to "prints" in the current folder.
std::unique_ptr<PrinterSink> makePrinterSink(const Environment& env);

} // namespace il

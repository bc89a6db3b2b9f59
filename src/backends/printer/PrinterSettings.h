#pragma once

#include <string>

#include "backends/printer/PdfPages.h"

namespace il {

class Environment;

// The printer's settings beside INNINGLEDGER_PRINTER. Each refuses a value it cannot read
// with error 52, naming the setting and what it takes.

// INNINGLEDGER_PRINTER_TIMEOUT: how many seconds a printer may take nothing before a run fails
// with a device timeout (24); Printer::DefaultTimeoutSeconds when unset.
double printerTimeoutSetting(const Environment& env);

// The sheet of the PDF printer: INNINGLEDGER_PAPER names the paper ("a4", "letter", ...: see
// paperNamed), else the system's paper is taken (systemPaper; when the system names a size
// libpaper does not know, why the sheet is Letter goes into `paperWarning`, else it is left
// empty); INNINGLEDGER_PDF_MARGIN is the room kept free at each edge, a number with "in",
// "mm", "cm" or "pt" after it ("0.25in", "6mm"; a number alone is inches), 0 to 1 inch, 0.25
// inch when unset.
PdfPageSetup pdfPageSetupSetting(const Environment& env, std::string* paperWarning = nullptr);

} // namespace il

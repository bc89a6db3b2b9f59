#include "backends/printer/MakePrinterSink.h"

#include <array>
#include <string_view>

#include "backends/printer/LpPrinterSink.h"
#include "backends/printer/PdfPrinterSink.h"
#include "backends/printer/RawPrinterSink.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Printer.h"

namespace il {

namespace {

// Beside the data files, which are in the current folder.
constexpr const char* DefaultPrintFolder = "prints";

std::unique_ptr<PrinterSink> makePdf(const std::string& target, const Environment&) {
    if (target.empty()) {
        throw RuntimeError(err::BadFileName, "INNINGLEDGER_PRINTER=pdf: needs a folder");
    }
    return std::make_unique<PdfPrinterSink>(target);
}

std::unique_ptr<PrinterSink> makeRaw(const std::string& target, const Environment&) {
    if (target.empty()) {
        throw RuntimeError(err::BadFileName, "INNINGLEDGER_PRINTER=raw: needs a file or device");
    }
    return std::make_unique<RawPrinterSink>(target);
}

std::unique_ptr<PrinterSink> makeLp(const std::string& target, const Environment& env) {
    return std::make_unique<LpPrinterSink>(target, env.get("PATH"));
}

// The kinds of INNINGLEDGER_PRINTER, "KIND:TARGET".
struct SinkKind {
    std::string_view kind;
    std::unique_ptr<PrinterSink> (*make)(const std::string& target, const Environment& env);
};

constexpr std::array<SinkKind, 3> SinkKinds{{
    {"pdf", makePdf},
    {"raw", makeRaw},
    {"lp", makeLp},
}};

} // namespace

std::unique_ptr<PrinterSink> makePrinterSink(const Environment& env) {
    std::string setting = env.get("INNINGLEDGER_PRINTER");
    if (setting.empty()) {
        return std::make_unique<PdfPrinterSink>(DefaultPrintFolder);
    }
    auto colon = setting.find(':');
    if (colon != std::string::npos) {
        std::string_view kind = std::string_view(setting).substr(0, colon);
        for (const SinkKind& k : SinkKinds) {
            if (k.kind == kind) {
                return k.make(setting.substr(colon + 1), env);
            }
        }
    }
    throw RuntimeError(err::BadFileName, "INNINGLEDGER_PRINTER=\"" + setting +
                                             "\" is not a printer setting (use pdf:FOLDER, "
                                             "raw:PATH or lp:QUEUE)");
}

} // namespace il

/*
 * Turns the INNINGLEDGER_PRINTER setting into the sink that print runs go to, and describes that
 * printer to the user. The setting is split at its first colon, and the kind before it picks a
 * maker from a table, which gets the target after it. The status line goes through the same
 * construction, so a setting that is refused for printing is reported there with the same message.
 * The one state kept between calls is the flag that limits the paper warning to once per process,
 * whichever caller comes first.
 */
#include "backends/printer/MakePrinterSink.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "backends/printer/LpPrinterSink.h"
#include "backends/printer/PdfPrinterSink.h"
#include "backends/printer/PrinterSettings.h"
#include "backends/printer/RawPrinterSink.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Printer.h"

namespace il {

namespace {

// Beside the data files, which are in the current folder.
constexpr const char* DefaultPrintFolder = "prints";

std::unique_ptr<PrinterSink> makePdf(const std::string& target, const Environment& env,
                                     const PrinterWakeups&) {
    // Reached with "pdf:" and nothing after it; an unset setting arrives here with the default
    // folder instead.
    if (target.empty()) {
        throw RuntimeError(err::BadFileName, "INNINGLEDGER_PRINTER=pdf: needs a folder");
    }
    std::string paperWarning;
    PdfPageSetup setup = pdfPageSetupSetting(env, &paperWarning);
    // Said once a run, on stderr (the log while the screen is up), so that a paper setting
    // that names no size known is not passed over without a word.
    static bool warned = false;
    if (!paperWarning.empty() && !warned) {
        warned = true;
        std::fprintf(stderr, "inningledger: warning: %s\n", paperWarning.c_str());
    }
    return std::make_unique<PdfPrinterSink>(target, setup);
}

std::unique_ptr<PrinterSink> makeRaw(const std::string& target, const Environment&,
                                     const PrinterWakeups& wakeups) {
    if (target.empty()) {
        throw RuntimeError(err::BadFileName, "INNINGLEDGER_PRINTER=raw: needs a file or device");
    }
    return std::make_unique<RawPrinterSink>(target, wakeups);
}

std::unique_ptr<PrinterSink> makeLp(const std::string& target, const Environment& env,
                                    const PrinterWakeups& wakeups) {
    // The queue name is not checked here: the sink's constructor refuses a bad one with error 52.
    return std::make_unique<LpPrinterSink>(target, env.get("PATH"), wakeups);
}

// The kinds of INNINGLEDGER_PRINTER, "KIND:TARGET".
struct SinkKind {
    std::string_view kind;
    std::unique_ptr<PrinterSink> (*make)(const std::string& target, const Environment& env,
                                         const PrinterWakeups& wakeups);
};

// A kind added here can be chosen at once, but printerStatusLine tells sinks apart by type and
// takes whatever is neither PDF nor raw for lp, so it needs a branch too.
constexpr std::array<SinkKind, 3> SinkKinds{{
    {"pdf", makePdf},
    {"raw", makeRaw},
    {"lp", makeLp},
}};

std::string readiness(const std::string& problem) {
    return problem.empty() ? "can print" : "cannot print: " + problem;
}

// 72 points make an inch, so the default margin of 18 points reads "0.25 in".
std::string inches(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%g in", points / 72);
    return text;
}

} // namespace

std::unique_ptr<PrinterSink> makePrinterSink(const Environment& env,
                                             const PrinterWakeups& wakeups) {
    std::string setting = env.get("INNINGLEDGER_PRINTER");
    if (setting.empty()) {
        return makePdf(DefaultPrintFolder, env, wakeups);
    }
    // Only the first colon separates, so a target may hold more: "raw:/tmp/a:b" gives kind "raw"
    // and target "/tmp/a:b".
    auto colon = setting.find(':');
    if (colon != std::string::npos) {
        std::string_view kind = std::string_view(setting).substr(0, colon);
        for (const SinkKind& k : SinkKinds) {
            if (k.kind == kind) {
                return k.make(setting.substr(colon + 1), env, wakeups);
            }
        }
    }
    // Both a setting without a colon and one with an unknown kind end up here; kinds match
    // exactly, so "PDF:x" is refused.
    throw RuntimeError(err::BadFileName, "INNINGLEDGER_PRINTER=\"" + setting +
                                             "\" is not a printer setting (use pdf:FOLDER, "
                                             "raw:PATH or lp:QUEUE)");
}

std::string pdfPrintFolder(const Environment& env) {
    const std::string setting = env.get("INNINGLEDGER_PRINTER");
    if (setting.empty()) {
        return DefaultPrintFolder;
    }
    // Unlike makePrinterSink this raises nothing: "pdf:" alone gives an empty folder, the same
    // answer as for another kind.
    constexpr std::string_view Pdf = "pdf:";
    return setting.starts_with(Pdf) ? setting.substr(Pdf.size()) : std::string();
}

std::string printerStatusLine(const Environment& env) {
    std::unique_ptr<PrinterSink> sink;
    try {
        sink = makePrinterSink(env);
    } catch (const RuntimeError& e) {
        return std::string("printer: none: ") + e.what();
    }
    std::string setting = env.get("INNINGLEDGER_PRINTER");
    // With no setting, find gives npos and adding 1 wraps to 0, so the target is just empty; the
    // PDF branch, which handles that case, does not use it.
    std::string target = setting.substr(setting.find(':') + 1);
    if (auto* pdf = dynamic_cast<PdfPrinterSink*>(sink.get())) {
        return "printer: PDF files in " + pdf->destination() + " (" + pdf->setup().paper.name +
               " paper, margins " + inches(pdf->setup().margin) +
               "): " + readiness(pdf->whyNotReady());
    }
    if (dynamic_cast<RawPrinterSink*>(sink.get())) {
        return "printer: the bytes to " + target + ": " +
               readiness(RawPrinterSink::whyNotReady(target));
    }
    auto* lp = dynamic_cast<LpPrinterSink*>(sink.get());
    return "printer: print queue " + target +
           " through lp: " + readiness(lp ? lp->whyNotReady() : "");
}

} // namespace il

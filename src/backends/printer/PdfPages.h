#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "backends/printer/PaperSize.h"
#include "backends/printer/PrintedPage.h"

namespace il {

// The sheet the pages are drawn on and the room kept free at each of its edges, which
// printers cannot print on (in points, 72 an inch).
struct PdfPageSetup {
    Paper paper{"letter", 8.5 * 72, 11 * 72};
    double margin = DefaultMargin;
    static constexpr double DefaultMargin = 0.25 * 72;
};

// Draws printed pages into a PDF written to the open file `fd`, titled `title` (UTF-8; none
// when empty). Each page is drawn as the printer prints it: 66 lines at 6 lines an inch, a
// monospaced font at 10 characters an inch (normal pitch) or 17.1 (condensed), bold and
// underline as printed, inside the sheet less its margins. A page that does not fit there
// (every page of 66 lines on a sheet of 11 inches or less, or one with lines wider than the
// room) is drawn smaller, as a whole. Each line is also text with its blanks, so that copying,
// searching and reading aloud get the lines as printed. Raises a RuntimeError when the PDF
// cannot be made or written, or when the renderer cannot be loaded (68, device unavailable).
//
// The drawing is done by the renderer module libinningledger-pdf.so, loaded at the first call
// from beside the executable or from the package's library folder (../lib/TRIPLET/inningledger
// where it is installed), so that only a run that prints a PDF loads cairo and its libraries.
void writePdfPages(const std::vector<PrintedPage>& pages, const PdfPageSetup& setup,
                   const std::string& title, int fd);

// Whether the renderer module loads; empty when it does, else why not.
std::string whyPdfRendererIsMissing();

// What the renderer module's entry is given.
struct PdfDocument {
    const std::vector<PrintedPage>* pages;
    PdfPageSetup setup;
    std::string title;
};

// What the renderer module's entry returns: 0, an errno of a failed write, or a cairo failure.
inline constexpr int PdfRenderOk = 0;
inline constexpr int PdfRenderCairoFailed = -1;
// The entry: `document` is a const PdfDocument*; the message of a failure goes into
// `message`.
using PdfRenderEntry = int (*)(const void* document, int fd, char* message, std::size_t size);
inline constexpr const char* PdfRenderModule = "libinningledger-pdf.so";
inline constexpr const char* PdfRenderSymbol = "inningledgerRenderPdf";

} // namespace il

// The entry as the module defines it; the printer finds it by name (PdfRenderSymbol).
extern "C" int inningledgerRenderPdf(const void* pages, int fd, char* message, std::size_t size);

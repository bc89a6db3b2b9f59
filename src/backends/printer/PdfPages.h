#pragma once

#include <cstddef>
#include <vector>

#include "backends/printer/PrintedPage.h"

namespace il {

// Draws printed pages into a PDF written to the open file `fd`: US Letter, 66 lines a page at
// 6 lines an inch, a monospaced font at 10 characters an inch (normal pitch) or 17.1
// (condensed), bold and underline as printed. A page whose widest line is wider than the
// printable 8 inches is drawn smaller, as a whole, so that no line is cut. Raises a
// RuntimeError when the PDF cannot be made or written, or when the renderer cannot be loaded
// (68, device unavailable).
//
// The drawing is done by the renderer module libinningledger-pdf.so, loaded at the first call
// from beside the executable or from the package's library folder (../lib/TRIPLET/inningledger
// where it is installed), so that only a run that prints a PDF loads cairo and its libraries.
void writePdfPages(const std::vector<PrintedPage>& pages, int fd);

// What the renderer module's entry returns: 0, an errno of a failed write, or a cairo failure.
inline constexpr int PdfRenderOk = 0;
inline constexpr int PdfRenderCairoFailed = -1;
// The entry: `pages` is a const std::vector<PrintedPage>*; the message of a failure goes into
// `message`.
using PdfRenderEntry = int (*)(const void* pages, int fd, char* message, std::size_t size);
inline constexpr const char* PdfRenderModule = "libinningledger-pdf.so";
inline constexpr const char* PdfRenderSymbol = "inningledgerRenderPdf";

} // namespace il

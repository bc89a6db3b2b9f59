#pragma once

#include <vector>

#include "backends/printer/PrintedPage.h"

namespace il {

// Draws printed pages into a PDF written to the open file `fd`: US Letter, 66 lines a page at
// 6 lines an inch, a monospaced font at 10 characters an inch (normal pitch) or 17.1
// (condensed), bold and underline as printed. A page whose widest line is wider than the
// printable 8 inches is drawn smaller, as a whole, so that no line is cut. Raises a
// RuntimeError when the PDF cannot be made or written.
void writePdfPages(const std::vector<PrintedPage>& pages, int fd);

} // namespace il

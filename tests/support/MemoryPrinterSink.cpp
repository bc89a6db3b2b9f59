/*
 * Records titles and bytes and counts completed runs; a non-zero `failWith` makes begin() and
 * send() throw before they record anything.
 */
#include "support/MemoryPrinterSink.h"

#include "services/Errors.h"

namespace il {

void MemoryPrinterSink::begin(const std::string& title) {
    if (failWith != 0) {
        throw RuntimeError(failWith, "the printer failed");
    }
    titles.push_back(title);
}

void MemoryPrinterSink::send(const std::string& more) {
    if (failWith != 0) {
        throw RuntimeError(failWith, "the printer failed");
    }
    bytes += more;
    // Called after the bytes are stored, so the hook already sees them.
    if (afterSend) {
        afterSend();
    }
}

void MemoryPrinterSink::end() {
    ++runs;
}

} // namespace il

#include "support/MemoryPrinterSink.h"

#include "services/Errors.h"

namespace il {

void MemoryPrinterSink::begin() {
    if (failWith != 0) {
        throw RuntimeError(failWith, "the printer failed");
    }
}

void MemoryPrinterSink::send(const std::string& more) {
    if (failWith != 0) {
        throw RuntimeError(failWith, "the printer failed");
    }
    bytes += more;
    if (afterSend) {
        afterSend();
    }
}

void MemoryPrinterSink::end() {
    ++runs;
}

} // namespace il

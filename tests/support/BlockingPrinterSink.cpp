#include "support/BlockingPrinterSink.h"

#include <utility>

#include "support/FakeClock.h"

namespace il {

void BlockingPrinterSink::begin(const std::string&) {
    held.clear();
    ended_ = false;
    waits = 0;
}

void BlockingPrinterSink::abandon() noexcept {
    ++abandoned;
    held.clear();
    ended_ = false;
}

bool BlockingPrinterSink::waitForPrinter(int waitMs) {
    if (taking_ && !held.empty()) {
        printed += std::exchange(held, {});
        return true;
    }
    if (waitMs == 0) {
        return false;
    }
    if (waits++ == 0 && whileWaiting) {
        auto pressKeys = whileWaiting; // it may be let go of while it runs
        pressKeys();                   // the keys it presses end the wait at once
        return false;
    }
    clock_.advance(waitMs / 1000.0);
    return false;
}

} // namespace il

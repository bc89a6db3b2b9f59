#pragma once

#include <functional>
#include <string>

#include "services/Printer.h"

namespace il {

class FakeClock;

// Test sink: a printer that has stopped taking data (off line, out of paper). It holds every
// byte and waits like a real one: a wait lets the fake clock run for its whole length, as no
// key comes. `whileWaiting` runs at the first wait of a run instead (a test presses its keys
// there, which end the wait at once). release() makes it take everything held.
class BlockingPrinterSink final : public PrinterSink {
  public:
    explicit BlockingPrinterSink(FakeClock& clock) : clock_(clock) {}

    void begin(const std::string& title) override;
    void send(const std::string& bytes) override { held += bytes; }
    void end() override { ended_ = true; }
    void stop() override { held.clear(); }
    void abandon() noexcept override;
    bool mustWait() const override { return ended_ && !held.empty(); }
    bool waitForPrinter(int waitMs) override;

    void release() { taking_ = true; }

    std::string held;    // sent and not taken
    std::string printed; // taken
    int waits = 0;       // waits of the current run
    int abandoned = 0;
    std::function<void()> whileWaiting;

  private:
    FakeClock& clock_;
    bool ended_ = false;
    bool taking_ = false;
};

} // namespace il

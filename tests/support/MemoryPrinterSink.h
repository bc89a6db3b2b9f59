#pragma once

#include <functional>
#include <string>

#include "services/Printer.h"

namespace il {

// Test sink: every run's bytes kept in memory; can be made to fail.
class MemoryPrinterSink final : public PrinterSink {
  public:
    void begin() override;
    void send(const std::string& bytes) override;
    void end() override;
    std::string bytes; // all runs, one after the other
    int runs = 0;      // completed runs
    int failWith = 0;  // a non-zero error number makes begin() and send() fail
    // Runs after each send, so that a test can press a key while a report prints.
    std::function<void()> afterSend;
};

} // namespace il

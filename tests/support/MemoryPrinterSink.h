#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/Printer.h"

namespace il {

// Test sink: a printer that takes every byte at once. Every run's bytes are kept in memory,
// completed and abandoned runs alike; it can be made to fail.
class MemoryPrinterSink final : public PrinterSink {
  public:
    void begin(const std::string& title) override;
    void send(const std::string& bytes) override;
    void end() override;
    void stop() override { ++stops; }
    void abandon() noexcept override { ++abandoned; }
    std::string bytes;               // all runs, one after the other
    std::vector<std::string> titles; // each run's, as it began
    int runs = 0;                    // completed runs
    int stops = 0;                   // runs stopped with the stop key
    int abandoned = 0;               // runs that ended in an error or after a stop
    int failWith = 0;                // a non-zero error number makes begin() and send() fail
    // Runs after each send, so that a test can press a key while a report prints.
    std::function<void()> afterSend;
};

} // namespace il

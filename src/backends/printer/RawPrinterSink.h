#pragma once

#include <cstddef>
#include <string>

#include "backends/UniqueFd.h"
#include "backends/printer/PrinterWait.h"
#include "services/Printer.h"

namespace il {

// "raw:PATH": each run's bytes are appended to a file, or written to a device (a USB or
// parallel printer such as /dev/usb/lp0) or a named pipe. A run is gathered and written in
// pieces of whole lines of at least PieceSize bytes, the rest at its end. The descriptor never
// blocks: what a printer does not take at once is held here while the Printer waits for it.
class RawPrinterSink final : public PrinterSink {
  public:
    // More than a printed page even at 136 columns (66 lines of 138 bytes).
    static constexpr std::size_t PieceSize = 16 * 1024;
    // A printer that falls this far behind a run is waited for before the run goes on.
    static constexpr std::size_t HeldLimit = 1024 * 1024;

    // `wakeups` (kept by reference: it is filled in once the terminal is up) end a wait for
    // the printer early.
    explicit RawPrinterSink(std::string path, const PrinterWakeups& wakeups = NoPrinterWakeups);
    ~RawPrinterSink() override { abandon(); }
    RawPrinterSink(const RawPrinterSink&) = delete;
    RawPrinterSink& operator=(const RawPrinterSink&) = delete;

    void begin(const std::string& title) override;
    void send(const std::string& bytes) override;
    void end() override;
    void stop() override;
    void abandon() noexcept override;
    bool mustWait() const override;
    bool waitForPrinter(int waitMs) override;

    // Whether PATH could be printed to now; empty when it could, else why not.
    static std::string whyNotReady(const std::string& path);

  private:
    std::size_t held() const { return held_.size() - taken_; }
    // Writes from the held bytes, without waiting, up to `end` (an offset into held_).
    void writeWhatItTakes(std::size_t end);
    // Closes the device once an ended run has gone out whole.
    void finishIfDone();

    std::string path_;
    const PrinterWakeups& wakeups_;
    UniqueFd fd_;
    bool device_ = false;
    std::string held_;      // the run's bytes not yet written start at taken_
    std::size_t taken_ = 0; // how many of held_ the printer has taken
    bool ended_ = false;
    bool lineBegun_ = false; // the printer has part of a line
};

} // namespace il

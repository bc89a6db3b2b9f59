#pragma once

#include <string>

#include "backends/UniqueFd.h"
#include "services/Printer.h"

namespace il {

// "raw:PATH": each run's bytes are appended to a file or written to a device (a USB or
// parallel printer such as /dev/usb/lp0), as they come.
class RawPrinterSink final : public PrinterSink {
  public:
    explicit RawPrinterSink(std::string path) : path_(std::move(path)) {}
    void begin() override;
    void send(const std::string& bytes) override;
    void end() override;

  private:
    std::string path_;
    UniqueFd fd_;
    bool device_ = false;
};

} // namespace il

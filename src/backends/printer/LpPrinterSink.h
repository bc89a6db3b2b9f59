#pragma once

#include <string>
#include <string_view>

#include "services/Printer.h"

namespace il {

// "lp:QUEUE": each run becomes one raw job, handed to `lp -d QUEUE -o raw` on its standard
// input when the run ends. lp is looked up in `searchPath` (the PATH setting) and started
// directly, without a shell.
class LpPrinterSink final : public PrinterSink {
  public:
    // Refuses (error 52) a queue name that is not a plain name.
    LpPrinterSink(std::string queue, std::string searchPath);
    // Letters, digits and "-_.@:" only, not starting with "-": nothing lp could take as an
    // option, nothing a shell would act on.
    static bool isQueueName(std::string_view queue);

    void begin() override;
    void send(const std::string& bytes) override;
    void end() override;

  private:
    void submit(const std::string& job) const;

    std::string queue_;
    std::string searchPath_;
    std::string job_;
};

} // namespace il

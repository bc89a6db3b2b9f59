#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "backends/UniqueFd.h"
#include "backends/printer/PrinterWait.h"
#include "services/Printer.h"

namespace il {

// "lp:QUEUE": each run becomes one raw job, handed to `lp -d QUEUE -o raw -t TITLE` on its
// standard input when the run ends. lp is looked up in `searchPath` (the PATH setting) and
// started directly, without a shell. Nothing waits on lp: the job goes into its input as lp
// takes it and its end is watched, while the Printer waits with the screen answering. A run
// that is stopped or fails sends no job: an lp still reading one is ended before it queues
// it.
class LpPrinterSink final : public PrinterSink {
  public:
    // Refuses (error 52) a queue name that is not a plain name. `wakeups` (kept by
    // reference: it is filled in once the terminal is up) end a wait for lp early.
    LpPrinterSink(std::string queue, std::string searchPath,
                  const PrinterWakeups& wakeups = NoPrinterWakeups);
    ~LpPrinterSink() override { abandon(); }
    LpPrinterSink(const LpPrinterSink&) = delete;
    LpPrinterSink& operator=(const LpPrinterSink&) = delete;

    // Letters, digits and "-_.@:" only, not starting with "-": nothing lp could take as an
    // option, nothing a shell would act on.
    static bool isQueueName(std::string_view queue);

    void begin(const std::string& title) override;
    void send(const std::string& bytes) override;
    void end() override;
    void stop() override;
    void abandon() noexcept override;
    bool mustWait() const override { return lp_ > 0; }
    bool waitForPrinter(int waitMs) override;

    // Whether lp can be started; empty when it can, else why not.
    std::string whyNotReady() const;

  private:
    void start();
    void writeWhatLpTakes();
    // Reaps lp once it has ended; its failure is the run's error.
    void finishIfEnded(bool wait);

    std::string queue_;
    std::string searchPath_;
    const PrinterWakeups& wakeups_;
    std::string title_;
    std::string job_;
    std::size_t taken_ = 0; // bytes of the job lp has read
    bool stopped_ = false;  // a stopped run's last bytes go nowhere
    pid_t lp_ = 0;          // lp while it runs
    UniqueFd input_;        // lp's standard input, until the job is in it
    UniqueFd ended_;        // readable once lp has ended (a pidfd), where the system has them
    int writeError_ = 0;
};

} // namespace il

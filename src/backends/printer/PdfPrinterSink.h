#pragma once

#include <functional>
#include <string>

#include "backends/printer/PdfPages.h"
#include "backends/printer/PrintedPage.h"
#include "services/Clock.h"
#include "services/Printer.h"

namespace il {

// "pdf:FOLDER": each print run becomes one PDF file in FOLDER (made when missing), named by
// the date and time the run ended and what it holds ("2026-04-01_13-05-09 box score TIGERS
// vs BEARS.pdf", the title made safe for a file name), which is also the PDF's title. A run
// that ends in a second that already named a file gets the next number after the time
// ("...13-05-09-02 game report ...pdf"), so that the files sort in the order they were
// printed. The pages are drawn as the printer would print the bytes (PrintedPage.h) on the
// sheet of `setup`. The file is written aside and renamed into place only once it is
// complete, so a run that fails or is stopped (abandon) leaves no file behind; a run that
// puts nothing on paper leaves none either.
class PdfPrinterSink final : public PrinterSink {
  public:
    using TimeSource = std::function<Clock::LocalTime()>;
    // Without a time source the system clock names the files. Refuses (error 52) an empty
    // folder name.
    explicit PdfPrinterSink(std::string folder, PdfPageSetup setup = {}, TimeSource now = {});

    void begin(const std::string& title) override;
    void send(const std::string& bytes) override;
    void end() override;
    void abandon() noexcept override;
    std::string destination() const override;

    // The file the last run made; empty when it made none.
    const std::string& lastFile() const { return lastFile_; }
    const PdfPageSetup& setup() const { return setup_; }

    // Whether runs could be printed now (the renderer loads, the folder can be written or
    // made); empty when they could, else why not. Makes nothing.
    std::string whyNotReady() const;

  private:
    void makeFolder() const;
    // Moves the finished file to a free name for `stem` and `title`; returns that name.
    std::string placeFile(const std::string& written, const std::string& stem,
                          const std::string& title) const;
    // The highest number a file of the second `stem` has taken (1 for the one without a
    // number), 0 when there is none.
    int lastNumberOfTheSecond(const std::string& stem) const;

    std::string folder_;
    PdfPageSetup setup_;
    TimeSource now_;
    PrinterStream stream_;
    std::string title_;
    std::string lastFile_;
};

} // namespace il

#pragma once

#include <functional>
#include <string>

#include "backends/printer/PrintedPage.h"
#include "services/Clock.h"
#include "services/Printer.h"

namespace il {

// "pdf:FOLDER": each print run becomes one PDF file in FOLDER (made when missing), named by
// the date and time the run ended ("2026-04-01_13-05-09.pdf", then "...-2.pdf" should a
// name be taken). The pages are drawn as the printer would print the bytes (PrintedPage.h).
// The file is written aside and renamed into place only once it is complete, so a run that
// fails leaves no file behind; a run that puts nothing on paper leaves none either.
class PdfPrinterSink final : public PrinterSink {
  public:
    using TimeSource = std::function<Clock::LocalTime()>;
    // Without a time source the system clock names the files. Refuses (error 52) an empty
    // folder name.
    explicit PdfPrinterSink(std::string folder, TimeSource now = {});

    void begin() override;
    void send(const std::string& bytes) override;
    void end() override;
    std::string destination() const override;

    // The file the last run made; empty when it made none.
    const std::string& lastFile() const { return lastFile_; }

  private:
    void makeFolder() const;
    // Moves the finished file to a free name; returns that name.
    std::string placeFile(const std::string& written, const std::string& stem) const;

    std::string folder_;
    TimeSource now_;
    PrinterStream stream_;
    std::string lastFile_;
};

} // namespace il

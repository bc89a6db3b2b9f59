#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace il {

class Clock;
class Events;

// Where one print run's bytes go. No call waits for the printer: what it does not take at
// once is held, and the Printer waits for it (with the screen answering) when it must.
class PrinterSink {
  public:
    virtual ~PrinterSink() = default;
    // A print run starts; `title` says what it holds ("box score TIGERS vs BEARS"), for the
    // sinks that name what they make.
    virtual void begin(const std::string& title) = 0;
    // Bytes as the old printer got them.
    virtual void send(const std::string& bytes) = 0;
    // The run is complete; what is still held goes on as the printer takes it.
    virtual void end() = 0;
    // The run is stopped part way (the stop key): what the printer has not taken yet is given
    // up, except the rest of a line it has begun. Bytes sent after it still go out.
    virtual void stop() {}
    // The run ends in an error or after a stop: nothing more goes to the printer, nothing is
    // made of the run (no file), and nothing is waited for.
    virtual void abandon() noexcept = 0;
    // True while the printer must take some of what is held before the run can go on: too
    // much held, or, after end(), anything at all.
    virtual bool mustWait() const { return false; }
    // Sleeps at most `waitMs` milliseconds for the printer to take held bytes (a key, a
    // signal or a resize ends the sleep early) and hands it what it takes; true when it took
    // some.
    virtual bool waitForPrinter(int waitMs) {
        (void)waitMs;
        return true;
    }
    // Where the runs go, in words the user can be shown ("prints/"); empty when there is
    // nothing worth showing.
    virtual std::string destination() const { return {}; }
};

// The printer device as the programs use it: text with CR LF line ends, the line width rule
// and the number forms of the console.
//
// A printer that does not take the bytes (off line, out of paper, a full queue) is waited for
// where the run must wait for it, with the screen shown and answering: every pass of the wait
// looks at the events first, so the stop key and a signal act at once, and a printer that has
// taken nothing for the timeout fails the run with a device timeout (24).
class Printer {
  public:
    // `clock` tells how long a printer that takes nothing has been waited for.
    Printer(PrinterSink& sink, Events& events, const Clock& clock);
    // A run still open is abandoned.
    ~Printer();

    static constexpr int DefaultWidth = 80;
    static constexpr int NoLimit = 255;
    static constexpr double DefaultTimeoutSeconds = 30;

    // How long a printer may take nothing before the run fails with error 24.
    void setTimeout(double seconds) { timeout_ = seconds; }
    double timeout() const { return timeout_; }

    // Opens the device ("LPT1:") for one print run, at the default width of 80 columns;
    // `title` says what the run holds, for a sink that names what it makes. A run still open
    // (a report stopped half way) is abandoned first.
    void open(std::string_view device = "LPT1:", std::string_view title = {});
    bool isOpen() const { return open_; }
    // A text that does not fit in the rest of the line starts a new line; 255 is no limit.
    // Only the columns that print count: control codes (bytes below 32, and the rest of an
    // escape sequence after its ESC) take none, so a line with bold codes round it still
    // fits the columns its text takes.
    void setWidth(int columns);
    // Text, keeping the line.
    void write(std::string_view text);
    // Text, then CR LF.
    void writeLine(std::string_view text = {});
    void writeInt(long value);
    void writeNumber(double value);
    void writeFormatted(std::string_view mask, double value);
    // Ends the run: the screen is shown, the sink completes the run, and the printer is
    // waited for until it has taken everything. The event check comes after that. A run that
    // was stopped is abandoned instead, without waiting.
    void close();
    // The stop key: the run stops where it is (what the printer has not taken yet is given
    // up) and `closingCodes` follow, sent as far as the printer takes them at once. The run
    // stays open until close() or abandon() ends it, neither of which then waits. Error 52
    // when no run is open.
    void stop(std::string_view closingCodes);
    // Ends a run cut short by an error or a stop at once, making nothing of it (no PDF file);
    // nothing happens when no run is open.
    void abandon() noexcept;
    // Where the runs go, for a screen that has room to say so; may be empty.
    std::string destination() const { return sink_.destination(); }
    // The column the next character prints in, from 1.
    int column() const { return column_; }

    // Where a byte stands in the stream: in text, or inside an escape sequence.
    enum class Escape : std::uint8_t {
        None,      // text and single control bytes
        Started,   // just after ESC
        Argument,  // ESC "-" takes one argument byte (underline on and off)
        Parameter, // ESC, a character from "!" to "/", then letters and digits up to a
                   // capital (or "@") that ends it: ESC "(s1B", ESC "&d@"
    };

  private:
    void requireOpen() const;
    void send(const std::string& bytes);
    // Waits while the sink must wait for the printer (see the class comment).
    void waitForPrinter();
    // The bytes for `text` with the line breaks the width asks for; moves the column on.
    std::string layout(std::string_view text);

    PrinterSink& sink_;
    Events& events_;
    const Clock& clock_;
    double timeout_ = DefaultTimeoutSeconds;
    bool open_ = false;
    bool stopped_ = false;
    int width_ = DefaultWidth;
    int column_ = 1;
    Escape escape_ = Escape::None;
};

} // namespace il

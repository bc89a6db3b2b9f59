#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace il {

class Environment;
class Events;

// Where one print run's bytes go.
class PrinterSink {
  public:
    virtual ~PrinterSink() = default;
    virtual void begin() = 0;                        // a print run starts
    virtual void send(const std::string& bytes) = 0; // bytes as the old printer got them
    virtual void end() = 0;                          // the run is complete
    // Where the runs go, in words the user can be shown ("prints/"); empty when there is
    // nothing worth showing.
    virtual std::string destination() const { return {}; }
};

// The printer device as the programs use it: text with CR LF line ends, the line width rule
// and the number forms of the console.
class Printer {
  public:
    Printer(PrinterSink& sink, Events& events);
    ~Printer();

    static constexpr int DefaultWidth = 80;
    static constexpr int NoLimit = 255;

    // Opens the device ("LPT1:") for one print run, at the default width of 80 columns. A run
    // still open (a report stopped half way) is ended first.
    void open(std::string_view device = "LPT1:");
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
    // Ends the run and hands the bytes to the sink; the event check comes after that.
    void close();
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
    // The bytes for `text` with the line breaks the width asks for; moves the column on.
    std::string layout(std::string_view text);

    PrinterSink& sink_;
    Events& events_;
    bool open_ = false;
    int width_ = DefaultWidth;
    int column_ = 1;
    Escape escape_ = Escape::None;
};

} // namespace il

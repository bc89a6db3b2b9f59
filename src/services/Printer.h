#pragma once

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
};

// The printer device as the programs use it: text with CR LF line ends, the line width rule
// and the number forms of the console.
class Printer {
  public:
    Printer(PrinterSink& sink, Events& events);
    ~Printer();

    // Opens the device ("LPT1:") for one print run. A run still open (a report stopped half
    // way) is ended first.
    void open(std::string_view device = "LPT1:");
    bool isOpen() const { return open_; }
    // A text that does not fit in the rest of the line starts a new line; 255 is no limit.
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
    // The column the next character prints in, from 1.
    int column() const { return column_; }

  private:
    void requireOpen() const;
    // The bytes for `text` with the line breaks the width asks for; moves the column on.
    std::string layout(std::string_view text);

    PrinterSink& sink_;
    Events& events_;
    bool open_ = false;
    int width_ = 80;
    int column_ = 1;
};

} // namespace il

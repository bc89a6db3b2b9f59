#include "services/Printer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "services/Ascii.h"
#include "services/Clock.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/NumberFormat.h"

namespace il {

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr unsigned char EscapeByte = 27;

bool isPrinterDevice(std::string_view device) {
    constexpr std::string_view name = "LPT1:";
    if (device.size() != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (toUpperAscii(device[i]) != name[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

Printer::Printer(PrinterSink& sink, Events& events, const Clock& clock)
    : sink_(sink), events_(events), clock_(clock) {}

Printer::~Printer() {
    abandon();
}

void Printer::open(std::string_view device, std::string_view title) {
    events_.check();
    if (!isPrinterDevice(device)) {
        throw RuntimeError(err::BadFileName, "no printer device \"" + std::string(device) + "\"");
    }
    // A run left open was cut short: nothing is made of it.
    abandon();
    sink_.begin(std::string(title));
    open_ = true;
    stopped_ = false;
    column_ = 1;
    width_ = DefaultWidth;
    escape_ = Escape::None;
}

void Printer::setWidth(int columns) {
    events_.check();
    if (columns < 1 || columns > NoLimit) {
        throw RuntimeError(err::IllegalFunctionCall,
                           "printer width " + std::to_string(columns) + " is not 1 to 255");
    }
    width_ = columns;
}

namespace {

enum class ByteKind { Prints, Control, InEscape };

// What `byte` is in the stream, moving the escape state on.
ByteKind classify(Printer::Escape& state, unsigned char byte) {
    using Escape = Printer::Escape;
    switch (state) {
    case Escape::Started:
        if (byte == '-') {
            state = Escape::Argument;
        } else if (byte >= '!' && byte <= '/') {
            state = Escape::Parameter;
        } else {
            state = Escape::None; // a two-byte code: ESC "E", ESC "F"
        }
        return ByteKind::InEscape;
    case Escape::Argument:
        state = Escape::None;
        return ByteKind::InEscape;
    case Escape::Parameter: {
        bool ends = byte >= '@' && byte <= '^';
        bool goesOn = (byte >= '0' && byte <= '9') || byte == '+' || byte == '-' || byte == '.' ||
                      (byte >= '`' && byte <= '~');
        if (ends || goesOn) {
            state = ends ? Escape::None : Escape::Parameter;
            return ByteKind::InEscape;
        }
        state = Escape::None; // a malformed sequence ends before this byte
        break;
    }
    case Escape::None:
        break;
    }
    if (byte == EscapeByte) {
        state = Escape::Started;
        return ByteKind::InEscape;
    }
    return byte < ' ' ? ByteKind::Control : ByteKind::Prints;
}

// The columns `text` takes when printed from `state`.
int printingColumns(Printer::Escape state, std::string_view text) {
    int columns = 0;
    for (char c : text) {
        columns += classify(state, static_cast<unsigned char>(c)) == ByteKind::Prints ? 1 : 0;
    }
    return columns;
}

} // namespace

std::string Printer::layout(std::string_view text) {
    std::string out;
    bool limited = width_ != NoLimit;
    if (limited && column_ > 1 && column_ + printingColumns(escape_, text) - 1 > width_) {
        out += LineEnd;
        column_ = 1;
    }
    for (char c : text) {
        ByteKind kind = classify(escape_, static_cast<unsigned char>(c));
        if (kind == ByteKind::Prints) {
            if (limited && column_ > width_) {
                out += LineEnd;
                column_ = 1;
            }
            ++column_;
        } else if (kind == ByteKind::Control && c == '\r') {
            column_ = 1;
        }
        // Control codes go out where they stand and take no column.
        out += c;
    }
    return out;
}

void Printer::requireOpen() const {
    if (!open_) {
        throw RuntimeError(err::BadFileName, "the printer is not open");
    }
}

namespace {

std::string secondsText(double seconds) {
    std::string text = numberItemText(seconds);
    // The item form has a blank before and after the digits.
    auto first = text.find_first_not_of(' ');
    auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? text : text.substr(first, last - first + 1);
}

} // namespace

void Printer::waitForPrinter() {
    double lastTaken = clock_.now();
    while (open_ && sink_.mustWait()) {
        // The stop key's handler may end the run here; a signal ends the system.
        events_.check();
        if (!open_ || !sink_.mustWait()) {
            return;
        }
        double idle = clock_.now() - lastTaken;
        if (idle >= timeout_) {
            throw RuntimeError(err::DeviceTimeout,
                               "device timeout: the printer has taken nothing for " +
                                   secondsText(timeout_) + " s");
        }
        events_.beforeWait();
        double ms = std::ceil((timeout_ - idle) * 1000);
        int waitMs = ms >= INT_MAX ? INT_MAX : std::max(1, static_cast<int>(ms));
        if (sink_.waitForPrinter(waitMs)) {
            lastTaken = clock_.now();
        }
    }
}

void Printer::send(const std::string& bytes) {
    sink_.send(bytes);
    waitForPrinter();
}

void Printer::write(std::string_view text) {
    events_.check();
    requireOpen();
    std::string bytes = layout(text);
    if (!bytes.empty()) {
        send(bytes);
    }
}

void Printer::writeLine(std::string_view text) {
    events_.check();
    requireOpen();
    std::string bytes = layout(text) + LineEnd;
    column_ = 1;
    escape_ = Escape::None;
    send(bytes);
}

void Printer::writeInt(long value) {
    write(numberItemText(static_cast<double>(value)));
}

void Printer::writeNumber(double value) {
    write(numberItemText(value));
}

void Printer::writeFormatted(std::string_view mask, double value) {
    write(formatUsing(mask, value));
}

void Printer::stop(std::string_view closingCodes) {
    events_.check();
    requireOpen();
    stopped_ = true;
    sink_.stop();
    std::string bytes = layout(closingCodes);
    if (!bytes.empty()) {
        sink_.send(bytes);
    }
    // What the printer takes at once; the rest is not waited for.
    sink_.waitForPrinter(0);
}

void Printer::abandon() noexcept {
    if (open_) {
        open_ = false;
        stopped_ = false;
        sink_.abandon();
    }
}

void Printer::close() {
    if (open_ && stopped_) {
        abandon();
    } else if (open_) {
        // The end of a run may take a while (a PDF drawn, a slow printer): what the screen
        // says meanwhile is on it first.
        events_.beforeWait();
        sink_.end();
        waitForPrinter();
        open_ = false;
    }
    // The run is complete before the event check, so that a stop key pressed at this moment
    // cannot leave it unfinished.
    events_.check();
}

} // namespace il

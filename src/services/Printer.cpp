#include "services/Printer.h"

#include "services/Ascii.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/NumberFormat.h"

namespace il {

namespace {

constexpr int NoLimit = 255;
constexpr const char* LineEnd = "\r\n";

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

Printer::Printer(PrinterSink& sink, Events& events) : sink_(sink), events_(events) {}

Printer::~Printer() {
    if (open_) {
        try {
            sink_.end();
        } catch (...) {
            // Nothing can be reported while the system is going down.
        }
    }
}

void Printer::open(std::string_view device) {
    events_.check();
    if (!isPrinterDevice(device)) {
        throw RuntimeError(err::BadFileName, "no printer device \"" + std::string(device) + "\"");
    }
    if (open_) {
        // A run left open (a report stopped half way) is complete as it stands.
        open_ = false;
        sink_.end();
    }
    sink_.begin();
    open_ = true;
    column_ = 1;
}

void Printer::setWidth(int columns) {
    events_.check();
    if (columns < 1 || columns > NoLimit) {
        throw RuntimeError(err::IllegalFunctionCall,
                           "printer width " + std::to_string(columns) + " is not 1 to 255");
    }
    width_ = columns;
}

std::string Printer::layout(std::string_view text) {
    std::string out;
    bool limited = width_ != NoLimit;
    auto length = static_cast<int>(text.size());
    if (limited && column_ > 1 && column_ + length - 1 > width_) {
        out += LineEnd;
        column_ = 1;
    }
    // Every byte moves the column on, control codes too, as the old printer service counted
    // them; only a carriage return goes back to column 1.
    for (char c : text) {
        if (c == '\r') {
            out += c;
            column_ = 1;
            continue;
        }
        if (limited && column_ > width_) {
            out += LineEnd;
            column_ = 1;
        }
        out += c;
        ++column_;
    }
    return out;
}

void Printer::requireOpen() const {
    if (!open_) {
        throw RuntimeError(err::BadFileName, "the printer is not open");
    }
}

void Printer::write(std::string_view text) {
    events_.check();
    requireOpen();
    std::string bytes = layout(text);
    if (!bytes.empty()) {
        sink_.send(bytes);
    }
}

void Printer::writeLine(std::string_view text) {
    events_.check();
    requireOpen();
    std::string bytes = layout(text) + LineEnd;
    column_ = 1;
    sink_.send(bytes);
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

void Printer::close() {
    // The run is handed over before the event check, so that a stop key pressed at this
    // moment cannot leave the run unfinished.
    if (open_) {
        open_ = false;
        sink_.end();
    }
    events_.check();
}

} // namespace il

#include <gtest/gtest.h>

#include "services/Errors.h"
#include "services/Events.h"
#include "services/Printer.h"
#include "support/ErrorNumber.h"
#include "support/MemoryPrinterSink.h"

namespace il {
namespace {

using test::errorOf;

// A trapped key that stops the report at the next event check once it is pressed.
struct StopKey final : EventSource {
    struct Stop {};
    bool pressed = false;
    void checkEvents() override {
        if (pressed) {
            pressed = false;
            throw Stop{};
        }
    }
};

struct PrinterTest : ::testing::Test {
    PrinterTest() { printer.open("LPT1:"); }
    MemoryPrinterSink sink;
    Events events;
    Printer printer{sink, events};
};

TEST_F(PrinterTest, LinesEndInCarriageReturnLineFeedAndCloseEndsTheRun) {
    printer.write("AB");
    EXPECT_EQ(printer.column(), 3);
    printer.writeLine("C");
    printer.writeLine();
    EXPECT_EQ(printer.column(), 1);
    EXPECT_EQ(sink.runs, 0);
    printer.close();
    EXPECT_FALSE(printer.isOpen());
    EXPECT_EQ(sink.bytes, "ABC\r\n\r\n");
    EXPECT_EQ(sink.runs, 1);
    EXPECT_EQ(errorOf([&] { printer.write("x"); }), err::BadFileName);
}

TEST_F(PrinterTest, ATextThatDoesNotFitStartsANewLine) {
    printer.setWidth(10);
    printer.write("12345678");
    printer.write("ab"); // ends exactly at column 10
    printer.write("c");
    printer.writeLine("defghijklmnopqrstuvwxyz"); // longer than the line: broken at the width
    printer.write("0123456789");
    printer.writeLine(); // a full line ends once, not twice
    EXPECT_EQ(sink.bytes, "12345678ab\r\nc\r\ndefghijklm\r\nnopqrstuvw\r\nxyz\r\n0123456789\r\n");
}

TEST_F(PrinterTest, ControlCodesCountTowardTheColumn) {
    printer.setWidth(10);
    printer.write("\x1b"
                  "E");
    printer.write("12345678");
    EXPECT_EQ(printer.column(), 11);
    printer.write("\x1b"
                  "F");
    EXPECT_EQ(sink.bytes, "\x1b"
                          "E12345678\r\n\x1b"
                          "F");
}

TEST_F(PrinterTest, Width255HasNoLimit) {
    printer.setWidth(255);
    std::string wide(300, 'x');
    printer.write(wide);
    printer.write(wide);
    EXPECT_EQ(sink.bytes, wide + wide);
    EXPECT_EQ(errorOf([&] { printer.setWidth(0); }), err::IllegalFunctionCall);
    EXPECT_EQ(errorOf([&] { printer.setWidth(256); }), err::IllegalFunctionCall);
}

TEST_F(PrinterTest, NumbersTakeTheConsoleForms) {
    printer.writeInt(12);
    printer.writeInt(-3);
    printer.writeNumber(0.5);
    printer.writeFormatted("##.#", 3.14159);
    EXPECT_EQ(sink.bytes, " 12 -3  .5  3.1");
}

TEST_F(PrinterTest, EveryCallLooksForEventsBeforeItPrints) {
    StopKey stop;
    events.attach(stop);
    printer.write("first ");
    stop.pressed = true;
    EXPECT_THROW(printer.write("second"), StopKey::Stop);
    EXPECT_EQ(sink.bytes, "first ");
    stop.pressed = true;
    EXPECT_THROW(printer.writeInt(5), StopKey::Stop);
    // A stop right at the end still hands the whole run over.
    stop.pressed = true;
    EXPECT_THROW(printer.close(), StopKey::Stop);
    EXPECT_EQ(sink.runs, 1);
    events.detach(stop);
}

TEST_F(PrinterTest, OpeningAgainEndsARunLeftOpen) {
    printer.write("stopped half way");
    printer.open("lpt1:");
    EXPECT_EQ(sink.runs, 1);
    EXPECT_EQ(printer.column(), 1);
    EXPECT_EQ(errorOf([&] { printer.open("LPT2:"); }), err::BadFileName);
}

TEST(PrinterFailureTest, AFailingSinkRaisesItsError) {
    MemoryPrinterSink sink;
    Events events;
    Printer printer(sink, events);
    sink.failWith = err::OutOfPaper;
    EXPECT_EQ(errorOf([&] { printer.open(); }), err::OutOfPaper);
    EXPECT_FALSE(printer.isOpen());
    sink.failWith = 0;
    printer.open();
    sink.failWith = err::DeviceTimeout;
    EXPECT_EQ(errorOf([&] { printer.writeLine("x"); }), err::DeviceTimeout);
}

} // namespace
} // namespace il

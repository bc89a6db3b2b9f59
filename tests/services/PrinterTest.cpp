/*
 * Drives the printer service against sinks held in memory and checks the bytes, columns and error
 * numbers that come out. Text passes through Printer, which counts columns and breaks lines, to a
 * sink that counts completed runs apart from abandoned ones. A run goes from open through its
 * writes to close, and writing or stopping without an open run raises BadFileName. The blocked
 * fixture uses a sink that refuses its text and moves the fake clock itself, so timeouts pass
 * without real waiting. Event sources throw out of printer calls to show what state an interrupted
 * run is left in.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "services/Errors.h"
#include "services/Events.h"
#include "services/Printer.h"
#include "support/BlockingPrinterSink.h"
#include "support/ErrorNumber.h"
#include "support/FakeClock.h"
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
            // Cleared before the throw, so one press stops one call. Left set, the next event
            // check would throw again.
            pressed = false;
            throw Stop{};
        }
    }
};

struct PrinterTest : ::testing::Test {
    PrinterTest() { printer.open("LPT1:"); }
    MemoryPrinterSink sink;
    Events events;
    FakeClock clock;
    // Declared last, so the sink, events and clock are built before the printer that uses them and
    // are destroyed after it.
    Printer printer{sink, events, clock};
};

TEST_F(PrinterTest, LinesEndInCarriageReturnLineFeedAndCloseEndsTheRun) {
    printer.write("AB");
    // The column is the one the next character will take, counted from 1, so two letters give 3.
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
    // The line is full, so its end goes out before c. The 23 letters that follow do not fit behind
    // c either: they start a line of their own and split into 10, 10 and 3.
    printer.write("c");
    printer.writeLine("defghijklmnopqrstuvwxyz"); // longer than the line: broken at the width
    printer.write("0123456789");
    printer.writeLine(); // a full line ends once, not twice
    EXPECT_EQ(sink.bytes, "12345678ab\r\nc\r\ndefghijklm\r\nnopqrstuvw\r\nxyz\r\n0123456789\r\n");
}

// A bold heading as the reports print it: the codes of either printer round 79 columns of text.
TEST_F(PrinterTest, ControlCodesTakeNoColumn) {
    const std::string text(79, 'x');
    struct Case {
        const char* printer;
        // Strings rather than C pointers, because one code ends in a zero byte and is built with
        // an explicit length of 3. Read as a C string it would lose that byte.
        std::string on, off;
    } cases[] = {
        {"laser", "\x1b(s1B", "\x1b(s0B"},
        {"dot matrix",
         "\x1b"
         "E",
         "\x1b"
         "F"},
        {"laser underline", "\x1b&dD", "\x1b&d@"},
        {"dot-matrix underline", std::string("\x1b-\x01", 3), std::string("\x1b-\x00", 3)},
        {"pitch and cancel-line bytes", "\x0f\x12", std::string("\x18\x0c")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        MemoryPrinterSink out;
        Printer p(out, events, clock);
        p.open();
        p.write(c.on);
        EXPECT_EQ(p.column(), 1);
        p.write(text);
        p.write(c.off);
        // 79 printed characters and the starting 1 give 80. Had the codes been counted, the column
        // would be higher or the line broken.
        EXPECT_EQ(p.column(), 80);
        p.writeLine();
        EXPECT_EQ(out.bytes, c.on + text + c.off + "\r\n");
    }
}

TEST_F(PrinterTest, AnEscapeSequenceSplitOverTwoWritesStillTakesNoColumn) {
    printer.setWidth(10);
    printer.write("12345678");
    printer.write("\x1b(s");
    // The printer has to remember between writes that a sequence is open. Counted as text, 1B
    // would fill columns 9 and 10, and the 9 after it would break the line.
    printer.write("1B");
    printer.write("9"); // column 9: fits
    printer.write("0");
    // Ten printed characters leave the column one past the width. The full line gets no line end
    // yet: that waits for more text or for writeLine.
    EXPECT_EQ(printer.column(), 11);
    EXPECT_EQ(sink.bytes, "12345678\x1b(s1B90");
}

TEST_F(PrinterTest, TextWithCodesStillBreaksAtTheWidthByItsPrintingColumns) {
    printer.setWidth(10);
    printer.write("123456");
    // The literal is split after \x1b because a hex escape takes in every hex digit that follows,
    // and E and a to d are hex digits.
    printer.write("\x1b"
                  "E"
                  "abcd"); // four columns: just fits in columns 7 to 10
    printer.write("\x1b(s0B"
                  "ef"); // two more do not: a new line before the codes
    EXPECT_EQ(sink.bytes, "123456\x1b"
                          "Eabcd\r\n\x1b(s0Bef");
    EXPECT_EQ(printer.column(), 3);
}

TEST_F(PrinterTest, EachRunStartsAtTheDefaultWidth) {
    printer.setWidth(255);
    printer.close();
    printer.open();
    // With 255 still in force the 81 characters would come out unbroken, so the break after 80
    // shows that the width did not carry over.
    printer.write(std::string(81, 'x'));
    EXPECT_EQ(sink.bytes, std::string(80, 'x') + "\r\nx");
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
    // The pieces are " 12 ", "-3 ", " .5 " and " 3.1": plain numbers get a sign place in front and
    // a blank behind, while the formatted one is exactly as wide as its picture.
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
    // The key dies with this test body but the fixture's events live on after it, so it is
    // detached first.
    events.detach(stop);
}

TEST_F(PrinterTest, ARunLeftOpenIsAbandonedByTheNextOpenAndAtTheEnd) {
    printer.write("cut short half way");
    printer.open("lpt1:", "box score TIGERS vs BEARS");
    EXPECT_EQ(sink.runs, 0);
    EXPECT_EQ(sink.abandoned, 1);
    // The empty title comes from the fixture's own open, which gave none.
    EXPECT_EQ(sink.titles, (std::vector<std::string>{"", "box score TIGERS vs BEARS"}));
    EXPECT_EQ(printer.column(), 1);
    EXPECT_EQ(errorOf([&] { printer.open("LPT2:"); }), err::BadFileName);
    {
        MemoryPrinterSink other;
        Printer going(other, events, clock);
        going.open();
        going.writeLine("the system ends while this prints");
        going.abandon();
        going.abandon(); // once only
        going.open();
        EXPECT_EQ(other.abandoned, 1);
    }
}

TEST_F(PrinterTest, AStoppedRunSendsItsClosingCodesAndEndsWithoutCompleting) {
    printer.writeLine("first line");
    printer.stop("\x0c\x12");
    EXPECT_EQ(sink.stops, 1);
    // stop does not end the run. close is still needed, and it then counts the run as abandoned
    // instead of completed.
    EXPECT_TRUE(printer.isOpen());
    printer.close();
    EXPECT_FALSE(printer.isOpen());
    EXPECT_EQ(sink.bytes, "first line\r\n\x0c\x12");
    EXPECT_EQ(sink.runs, 0);
    EXPECT_EQ(sink.abandoned, 1);
    EXPECT_EQ(errorOf([&] { printer.stop("\x0c"); }), err::BadFileName);
    // The next run completes as usual.
    printer.open();
    printer.close();
    EXPECT_EQ(sink.runs, 1);
}

// A printer that takes nothing: the run's end waits for it, looking at the events and showing
// the screen at every pass, until the timeout.
struct BlockedPrinter : ::testing::Test {
    FakeClock clock;
    Events events;
    BlockingPrinterSink sink{clock};
    Printer printer{sink, events, clock};
    int screensShown = 0;
    BlockedPrinter() {
        events.onWait([this] { ++screensShown; });
    }
};

TEST_F(BlockedPrinter, APrinterThatTakesNothingIsADeviceTimeoutAfterTheSetTime) {
    for (double timeout : {Printer::DefaultTimeoutSeconds, 5.0}) {
        SCOPED_TRACE(timeout);
        printer.setTimeout(timeout);
        // The clock runs on from the first round into the second, so each wait is measured from
        // its own start.
        double start = clock.now();
        printer.open();
        printer.writeLine("a box score");
        EXPECT_EQ(clock.now(), start); // writing never waits for a run this small
        try {
            printer.close();
            ADD_FAILURE() << "the run ended without the printer";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::DeviceTimeout);
            EXPECT_NE(std::string(e.what()).find("device timeout"), std::string::npos);
        }
        EXPECT_EQ(clock.now() - start, timeout);
        EXPECT_GE(screensShown, 1);
        // The error handler lets the run go.
        EXPECT_TRUE(printer.isOpen());
        printer.abandon();
        EXPECT_FALSE(printer.isOpen());
    }
}

TEST_F(BlockedPrinter, APrinterThatTakesAgainBeforeTheTimeoutFinishesTheRun) {
    printer.open();
    printer.writeLine("a box score");
    // The sink calls this once in a run, at its first real wait. It leaves one second of the
    // timeout and lets the sink take text again, so a later pass prints what was held.
    sink.whileWaiting = [this] {
        clock.advance(Printer::DefaultTimeoutSeconds - 1);
        sink.release();
    };
    printer.close();
    EXPECT_FALSE(printer.isOpen());
    EXPECT_EQ(sink.printed, "a box score\r\n");
    EXPECT_EQ(sink.abandoned, 0);
}

// The stop key pressed while the printer takes nothing: the handler stops the run at once.
struct StopWhileBlocked final : EventSource {
    Printer& printer;
    bool pressed = false;
    explicit StopWhileBlocked(Printer& p) : printer(p) {}
    struct Stopped {};
    void checkEvents() override {
        if (pressed) {
            // Cleared first, because the close below checks the events itself and would come back
            // in here with the key still pressed.
            pressed = false;
            // stop has to come before close. A close alone would wait for the blocked printer,
            // just as the outer close is already doing.
            printer.stop("\x0c");
            printer.close();
            throw Stopped{};
        }
    }
};

TEST_F(BlockedPrinter, TheStopKeyEndsTheWaitAtOnceAndTheRunMakesNothing) {
    StopWhileBlocked key(printer);
    events.attach(key);
    printer.open();
    printer.writeLine("a box score");
    sink.whileWaiting = [&] { key.pressed = true; };
    // The outer close waits, the sink presses the key, and the next event check stops and closes
    // the run from inside that wait. Stopped then passes out through the outer close.
    EXPECT_THROW(printer.close(), StopWhileBlocked::Stopped);
    EXPECT_EQ(clock.now(), 0); // not a moment of the timeout passed
    EXPECT_FALSE(printer.isOpen());
    EXPECT_EQ(sink.abandoned, 1);
    EXPECT_EQ(sink.printed, "");
    events.detach(key);
}

TEST_F(BlockedPrinter, ASignalEndsTheWaitAtOnce) {
    printer.open();
    printer.writeLine("a box score");
    sink.whileWaiting = [] { Events::raiseSignal(SIGTERM); };
    try {
        printer.close();
        ADD_FAILURE() << "the signal was not heard";
    } catch (const Interrupted& i) {
        EXPECT_EQ(i.signal(), SIGTERM);
    }
    // The signal is static state shared by the whole test program. Left raised, it could interrupt
    // event checks in later tests.
    Events::clearSignal();
    EXPECT_EQ(clock.now(), 0);
    printer.abandon();
    EXPECT_EQ(sink.abandoned, 1);
}

TEST(PrinterFailureTest, AFailingSinkRaisesItsError) {
    MemoryPrinterSink sink;
    Events events;
    FakeClock clock;
    Printer printer(sink, events, clock);
    sink.failWith = err::OutOfPaper;
    EXPECT_EQ(errorOf([&] { printer.open(); }), err::OutOfPaper);
    // A failed open leaves no run behind, so the printer can simply be opened again once the sink
    // works.
    EXPECT_FALSE(printer.isOpen());
    sink.failWith = 0;
    printer.open();
    sink.failWith = err::DeviceTimeout;
    EXPECT_EQ(errorOf([&] { printer.writeLine("x"); }), err::DeviceTimeout);
}

} // namespace
} // namespace il

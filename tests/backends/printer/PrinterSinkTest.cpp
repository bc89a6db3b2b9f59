#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>

#include "backends/UniqueFd.h"
#include "backends/printer/LpPrinterSink.h"
#include "backends/printer/MakePrinterSink.h"
#include "backends/printer/PrinterWait.h"
#include "backends/printer/RawPrinterSink.h"
#include "services/Clock.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/Printer.h"
#include "support/FakeClock.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

namespace il {
namespace {

RuntimeError errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e;
    }
    return RuntimeError(0, "no error");
}

// One run through the printer, waited for to its end.
void printRun(PrinterSink& sink, const std::string& bytes) {
    Events events;
    SystemClock clock;
    Printer printer(sink, events, clock);
    printer.open();
    printer.write(bytes);
    printer.close();
}

std::unique_ptr<PrinterSink> sinkFor(const std::string& setting, const std::string& path = "") {
    FakeEnvironment env;
    env.set("INNINGLEDGER_PRINTER", setting);
    env.set("PATH", path);
    return makePrinterSink(env);
}

TEST(RawPrinterSinkTest, EachRunIsAppendedToTheFile) {
    test::TempFolder dir;
    auto sink = sinkFor("raw:" + (dir / "out.prn"));
    Events events;
    FakeClock clock;
    Printer printer(*sink, events, clock);
    printer.open();
    printer.writeLine("first run");
    printer.close();
    printer.open();
    printer.write("\x1b(s1B");
    printer.writeLine("second");
    printer.close();
    EXPECT_EQ(test::readWholeFile(dir / "out.prn"), "first run\r\n\x1b(s1Bsecond\r\n");
}

TEST(RawPrinterSinkTest, MissingDevicesFoldersAndFullDevicesGiveTheirErrors) {
    test::TempFolder dir;
    EXPECT_EQ(errorOf([&] { sinkFor("raw:/dev/no-such-printer")->begin(""); }).number(),
              err::DeviceUnavailable);
    EXPECT_EQ(errorOf([&] { sinkFor("raw:" + (dir / "none/out.prn"))->begin(""); }).number(),
              err::PathNotFound);
    // A printer driver reports the end of the paper as "no space", as /dev/full does.
    auto full = sinkFor("raw:/dev/full");
    full->begin("");
    full->send("x");
    EXPECT_EQ(errorOf([&] { full->end(); }).number(), err::OutOfPaper);
}

// A printer on a named pipe: the test holds the reading end, and reads when it chooses. The
// pipe is as small as the system allows (a page of memory), as a printer's buffer is.
class PipePrinter {
  public:
    PipePrinter() : path_(dir_ / "printer") {
        ::mkfifo(path_.c_str(), 0600);
        reader_.reset(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        ::fcntl(reader_.get(), F_SETPIPE_SZ, 4096);
    }
    const std::string& path() const { return path_; }
    // Everything the pipe holds now.
    std::string take() {
        std::string got;
        std::array<char, 4096> buffer{};
        ssize_t n = 0;
        while ((n = ::read(reader_.get(), buffer.data(), buffer.size())) > 0) {
            got.append(buffer.data(), static_cast<std::size_t>(n));
        }
        return got;
    }
    void goAway() { reader_.reset(); }

  private:
    test::TempFolder dir_;
    std::string path_;
    UniqueFd reader_;
};

// A report of `lines` numbered lines of 80 columns.
std::string reportOf(int lines) {
    std::string report;
    for (int n = 1; n <= lines; ++n) {
        std::string line = "line " + std::to_string(n);
        report += line + std::string(80 - line.size(), '.') + "\r\n";
    }
    return report;
}

TEST(RawPrinterSinkTest, ARunGoesOutInPiecesOfWholeLinesOfAtLeastAPage) {
    test::TempFolder dir;
    const std::string file = dir / "out.prn";
    RawPrinterSink sink(file);
    sink.begin("");
    const std::string line = reportOf(1);
    std::string sent;
    while (sent.size() + line.size() < RawPrinterSink::PieceSize) {
        sink.send(line);
        sent += line;
    }
    EXPECT_EQ(test::readWholeFile(file), ""); // less than a piece: nothing yet
    // A piece is full: it goes, up to the last line end.
    sink.send(line + "half a li");
    sent += line;
    EXPECT_EQ(test::readWholeFile(file), sent);
    sink.send("ne\r\n");
    EXPECT_EQ(test::readWholeFile(file), sent);
    sink.end();
    EXPECT_FALSE(sink.mustWait());
    EXPECT_EQ(test::readWholeFile(file), sent + "half a line\r\n");
}

TEST(RawPrinterSinkTest, ANamedPipeThatNobodyReadsIsAPrinterThatIsNotThere) {
    PipePrinter pipe;
    pipe.goAway();
    RawPrinterSink sink(pipe.path());
    EXPECT_EQ(errorOf([&] { sink.begin(""); }).number(), err::DeviceUnavailable);
    EXPECT_NE(RawPrinterSink::whyNotReady(pipe.path()).find("nobody reads"), std::string::npos);
}

// The real sink on a printer that stops taking: the run's end waits the timeout and fails
// with a device timeout, instead of blocking in a write.
TEST(RawPrinterSinkTest, APrinterThatStopsTakingIsADeviceTimeout) {
    PipePrinter pipe;
    RawPrinterSink sink(pipe.path());
    Events events;
    SystemClock clock;
    Printer printer(sink, events, clock);
    printer.setTimeout(0.2);
    const std::string report = reportOf(300);
    printer.open();
    printer.write(report);
    EXPECT_EQ(errorOf([&] { printer.close(); }).number(), err::DeviceTimeout);
    printer.abandon();
    // What the printer took is the start of the report.
    std::string got = pipe.take();
    EXPECT_GE(got.size(), 4096U);
    EXPECT_EQ(got, report.substr(0, got.size()));
}

TEST(RawPrinterSinkTest, AStopGivesUpWhatThePrinterHasNotTakenButTheLineItBegan) {
    PipePrinter pipe;
    RawPrinterSink sink(pipe.path());
    Events events;
    FakeClock clock;
    Printer printer(sink, events, clock);
    const std::string report = reportOf(300);
    printer.open();
    printer.write(report); // more than a piece: the pipe takes its fill, mid-line
    std::string got = pipe.take();
    ASSERT_EQ(got, report.substr(0, 4096));
    printer.stop("\x0c\x12"); // with room in the pipe again, what is left goes at once
    printer.close();
    got += pipe.take();
    std::size_t lineEnd = report.find('\n', 4096 - 1);
    EXPECT_EQ(got, report.substr(0, lineEnd + 1) + "\x0c\x12");
}

TEST(RawPrinterSinkTest, APrinterThatGoesAwayIsAnErrorNotTheEndOfTheSystem) {
    PipePrinter pipe;
    RawPrinterSink sink(pipe.path());
    sink.begin("");
    pipe.goAway();
    sink.send("x\r\n");
    EXPECT_NE(errorOf([&] { sink.end(); }).number(), 0);
}

TEST(PrinterWaitTest, AWakeUpEndsTheWaitAndIsTakenAway) {
    PipePrinter pipe;
    RawPrinterSink filler(pipe.path());
    filler.begin("");
    filler.send(reportOf(300));
    filler.end(); // the pipe is full now
    std::array<int, 2> wake{};
    ASSERT_EQ(::pipe2(wake.data(), O_NONBLOCK | O_CLOEXEC), 0);
    UniqueFd wakeRead(wake[0]), wakeWrite(wake[1]);
    PrinterWakeups wakeups{-1, wakeRead.get()};
    RawPrinterSink sink(pipe.path(), wakeups);
    sink.begin("");
    sink.send("x");
    sink.end();
    ASSERT_TRUE(sink.mustWait());
    ASSERT_EQ(::write(wakeWrite.get(), "!", 1), 1);
    // A wait of ten minutes ends at the wake-up (a test that hangs here has failed).
    EXPECT_FALSE(sink.waitForPrinter(10 * 60 * 1000));
    char left = 0;
    EXPECT_EQ(::read(wakeRead.get(), &left, 1), -1); // emptied
    sink.abandon();
    filler.abandon();
}

TEST(PrinterSettingTest, UnknownOrUnsafeSettingsAreRefused) {
    const std::string refused[] = {
        "bogus", "file:x", "raw:", "pdf:", "lp:", "lp:-o", "lp:a;b", "lp:a b", "lp:$(x)", "lp:a/b",
    };
    for (const std::string& setting : refused) {
        EXPECT_EQ(errorOf([&] { sinkFor(setting); }).number(), err::BadFileName) << setting;
    }
    EXPECT_NE(sinkFor("lp:Office-2_b.x@host:631"), nullptr);
}

// A stand-in for lp that writes down its arguments and standard input beside itself.
struct FakeLp {
    explicit FakeLp(int exitStatus = 0) {
        std::string script = "#!/bin/sh\n"
                             "here=$(dirname \"$0\")\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$here/args\"\n"
                             "cat > \"$here/stdin\"\n"
                             "cat /proc/$PPID/comm > \"$here/parent\"\n"
                             "exit " +
                             std::to_string(exitStatus) + "\n";
        test::writeWholeFile(dir / "lp", script);
        ::chmod((dir / "lp").c_str(), 0755);
    }
    std::string path() const { return dir.path() + ":/usr/bin:/bin"; }
    test::TempFolder dir;
};

TEST(LpPrinterSinkTest, EachRunIsOneRawJobOnLpsInput) {
    FakeLp lp;
    auto sink = sinkFor("lp:office@host", lp.path());
    std::string job = std::string("\x1b"
                                  "E bold $(echo no) *\r\n",
                                  22) +
                      std::string(1, '\0') + "\f";
    Events events;
    FakeClock clock;
    Printer printer(*sink, events, clock);
    printer.open("LPT1:", "box score  TIGERS\tvs BEARS");
    printer.write(job.substr(0, 5));
    EXPECT_FALSE(std::filesystem::exists(lp.dir / "args")); // nothing goes before the end
    printer.write(job.substr(5));
    printer.close();
    EXPECT_EQ(test::readWholeFile(lp.dir / "args"),
              "-d\noffice@host\n-o\nraw\n-t\nbox score TIGERS vs BEARS\n");
    EXPECT_EQ(test::readWholeFile(lp.dir / "stdin"), job);
    // lp was started by this process itself, with no shell in between.
    EXPECT_EQ(test::readWholeFile(lp.dir / "parent"), test::readWholeFile("/proc/self/comm"));
}

TEST(LpPrinterSinkTest, AnEmptyRunSendsNoJob) {
    FakeLp lp;
    auto sink = sinkFor("lp:office", lp.path());
    sink->begin("");
    sink->end();
    EXPECT_FALSE(std::filesystem::exists(lp.dir / "args"));
}

// An lp that never reads its job (a queue that hangs): the run fails with a device timeout
// and lp is ended before it can queue anything; a run stopped before its end starts no lp.
TEST(LpPrinterSinkTest, AnLpThatTakesNothingIsADeviceTimeoutAndQueuesNothing) {
    test::TempFolder dir;
    test::writeWholeFile(dir / "lp", "#!/bin/sh\n"
                                     "echo $$ > \"$(dirname \"$0\")/pid\"\n"
                                     "exec sleep 30\n");
    ::chmod((dir / "lp").c_str(), 0755);
    auto sink = sinkFor("lp:office", dir.path() + ":/usr/bin:/bin");
    Events events;
    SystemClock clock;
    Printer printer(*sink, events, clock);
    printer.setTimeout(0.3);
    printer.open();
    printer.write(std::string(256 * 1024, 'x')); // more than a pipe holds
    EXPECT_EQ(errorOf([&] { printer.close(); }).number(), err::DeviceTimeout);
    printer.abandon();
    ASSERT_TRUE(std::filesystem::exists(dir / "pid"));
    pid_t lp = std::stoi(test::readWholeFile(dir / "pid"));
    EXPECT_NE(::kill(lp, 0), 0); // ended and reaped

    std::filesystem::remove(dir / "pid");
    printer.open();
    printer.write("a report");
    printer.stop("\x0c");
    printer.close();
    EXPECT_FALSE(std::filesystem::exists(dir / "pid"));
}

TEST(LpPrinterSinkTest, AFailingOrMissingLpIsAnError) {
    FakeLp failing(3);
    auto sink = sinkFor("lp:office", failing.path());
    RuntimeError e = errorOf([&] { printRun(*sink, "x"); });
    EXPECT_EQ(e.number(), err::DeviceFault);
    EXPECT_NE(std::string(e.what()).find("status 3"), std::string::npos) << e.what();

    test::TempFolder empty;
    auto noLp = sinkFor("lp:office", empty.path());
    e = errorOf([&] { printRun(*noLp, "x"); });
    EXPECT_EQ(e.number(), err::DeviceUnavailable);
    EXPECT_NE(std::string(e.what()).find("lp"), std::string::npos) << e.what();
}

} // namespace
} // namespace il

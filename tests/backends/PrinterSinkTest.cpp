/*
 * Checks the printer sinks that makePrinterSink builds from the INNINGLEDGER_PRINTER setting. A
 * sink takes one run as begin, then send for the bytes, then end. A raw sink writes to a file or
 * device, and its errors here come from begin and send; an lp sink holds the bytes back and starts
 * lp at end. Temporary files, /dev/full and a script named lp take the place of a printer.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "backends/printer/MakePrinterSink.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/Printer.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

namespace il {
namespace {

// With nothing thrown the number is 0, so a comparison with the expected error fails instead of
// passing unnoticed. Exceptions of other types go through to the test.
RuntimeError errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e;
    }
    return RuntimeError(0, "no error");
}

void printRun(PrinterSink& sink, const std::string& bytes) {
    sink.begin();
    sink.send(bytes);
    sink.end();
}

// env ends with this function, so makePrinterSink must take the setting and PATH out of it before
// it returns.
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
    Printer printer(*sink, events);
    printer.open();
    printer.writeLine("first run");
    printer.close();
    printer.open();
    printer.write("\x1b(s1B");
    printer.writeLine("second");
    printer.close();
    // writeLine ends a line with CR LF while write adds nothing, so the escape sequence and
    // "second" form one line.
    EXPECT_EQ(test::readWholeFile(dir / "out.prn"), "first run\r\n\x1b(s1Bsecond\r\n");
}

TEST(RawPrinterSinkTest, MissingDevicesFoldersAndFullDevicesGiveTheirErrors) {
    test::TempFolder dir;
    EXPECT_EQ(errorOf([&] { sinkFor("raw:/dev/no-such-printer")->begin(); }).number(),
              err::DeviceUnavailable);
    EXPECT_EQ(errorOf([&] { sinkFor("raw:" + (dir / "none/out.prn"))->begin(); }).number(),
              err::PathNotFound);
    // A printer driver reports the end of the paper as "no space", as /dev/full does.
    auto full = sinkFor("raw:/dev/full");
    full->begin();
    EXPECT_EQ(errorOf([&] { full->send("x"); }).number(), err::OutOfPaper);
}

TEST(PrinterSettingTest, UnknownOrUnsafeSettingsAreRefused) {
    // A bad setting is refused while the sink is made, before any begin. A name starting with a
    // dash, such as -o, would look like an option to lp.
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
    // The script's folder comes first, so it is found ahead of an lp installed on the system.
    std::string path() const { return dir.path() + ":/usr/bin:/bin"; }
    test::TempFolder dir;
};

TEST(LpPrinterSinkTest, EachRunIsOneRawJobOnLpsInput) {
    FakeLp lp;
    auto sink = sinkFor("lp:office@host", lp.path());
    // The literal is split after \x1b because E is a hex digit and would join the escape. The
    // length 22 is ESC plus 21 characters; with the zero byte and the form feed the job is 24
    // bytes.
    std::string job = std::string("\x1b"
                                  "E bold $(echo no) *\r\n",
                                  22) +
                      std::string(1, '\0') + "\f";
    sink->begin();
    sink->send(job.substr(0, 5));
    EXPECT_FALSE(std::filesystem::exists(lp.dir / "args")); // nothing goes before the end
    sink->send(job.substr(5));
    sink->end();
    EXPECT_EQ(test::readWholeFile(lp.dir / "args"), "-d\noffice@host\n-o\nraw\n");
    EXPECT_EQ(test::readWholeFile(lp.dir / "stdin"), job);
    // lp was started by this process itself, with no shell in between.
    EXPECT_EQ(test::readWholeFile(lp.dir / "parent"), test::readWholeFile("/proc/self/comm"));
}

TEST(LpPrinterSinkTest, AnEmptyRunSendsNoJob) {
    FakeLp lp;
    auto sink = sinkFor("lp:office", lp.path());
    sink->begin();
    sink->end();
    // The script writes args whenever it is started, so no such file means that lp did not run.
    EXPECT_FALSE(std::filesystem::exists(lp.dir / "args"));
}

TEST(LpPrinterSinkTest, AFailingOrMissingLpIsAnError) {
    FakeLp failing(3);
    auto sink = sinkFor("lp:office", failing.path());
    RuntimeError e = errorOf([&] { printRun(*sink, "x"); });
    EXPECT_EQ(e.number(), err::DeviceFault);
    EXPECT_NE(std::string(e.what()).find("status 3"), std::string::npos) << e.what();

    // An empty folder is the whole PATH here, so an lp installed on the system is not found
    // either.
    test::TempFolder empty;
    auto noLp = sinkFor("lp:office", empty.path());
    e = errorOf([&] { printRun(*noLp, "x"); });
    EXPECT_EQ(e.number(), err::DeviceUnavailable);
    EXPECT_NE(std::string(e.what()).find("lp"), std::string::npos) << e.what();
}

} // namespace
} // namespace il

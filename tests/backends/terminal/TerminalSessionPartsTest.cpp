/*
 * Checks how the terminal backend looks after stderr and how it leaves the terminal when a signal
 * ends the program. Real descriptors are swapped for a file or a pipe, the code under test runs in
 * an inner scope or a forked child, and the test then reads back which bytes arrived. Stderr, the
 * signal handlers and the pending signal belong to the whole process, so the tests that change
 * them put them back or change them in a child.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "backends/terminal/StderrLog.h"
#include "backends/terminal/TerminalSignals.h"
#include "services/Environment.h"
#include "services/Events.h"
#include "support/FakeEnvironment.h"

namespace il {
namespace {

namespace fs = std::filesystem;

TEST(TerminalStderrLog, PathFollowsTheStateFolder) {
    struct Case {
        const char* state;
        const char* home;
        const char* path;
    };
    // A relative state folder counts as unset, so the third case falls back to the home folder
    // just as the empty one does. With neither value there is no path at all.
    const Case cases[] = {
        {"/var/st", "/home/u", "/var/st/inningledger/stderr.log"},
        {"", "/home/u", "/home/u/.local/state/inningledger/stderr.log"},
        {"relative/st", "/home/u", "/home/u/.local/state/inningledger/stderr.log"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        FakeEnvironment env;
        env.set("XDG_STATE_HOME", c.state);
        env.set("HOME", c.home);
        EXPECT_EQ(stderrLogPath(env), c.path) << c.state << " / " << c.home;
    }
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TerminalStderrLog, StderrGoesToTheLogUntilRestored) {
    fs::path dir = fs::temp_directory_path() / ("il-stderr-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::path log = dir / "state" / "inningledger" / "stderr.log";
    // Where stderr pointed before: a file of its own, so the test can see what reached it.
    fs::create_directories(dir);
    fs::path before = dir / "before.txt";
    int beforeFd = open(before.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(beforeFd, 0);
    // The real stderr is kept in a copy before descriptor 2 is replaced. The assertion comes
    // earlier, so a failed open returns from the test with stderr untouched.
    int original = dup(STDERR_FILENO);
    dup2(beforeFd, STDERR_FILENO);
    close(beforeFd);
    {
        // Only the outer folder exists at this point, so text can reach the log only if the
        // missing state and inningledger folders get made.
        StderrLog redirect(log.string());
        std::fprintf(stderr, "from a library\n");
        redirect.restore();
        redirect.restore(); // idempotent
        std::fprintf(stderr, "after the screen\n");
    }
    std::fflush(stderr);
    dup2(original, STDERR_FILENO);
    close(original);
    std::string logged = slurp(log);
    EXPECT_NE(logged.find("from a library\n"), std::string::npos);
    EXPECT_EQ(logged.find("after the screen"), std::string::npos);
    EXPECT_EQ(slurp(before), "after the screen\n");
    fs::remove_all(dir);
}

TEST(TerminalSignals, PaddingIsDroppedFromCapabilities) {
    EXPECT_EQ(withoutPadding("\x1b[?1049l\x1b[23;0;0t"), "\x1b[?1049l\x1b[23;0;0t");
    // A delay is written $<...> and may hold * or / beside its digits. A bare $ without the angle
    // bracket is ordinary text and stays.
    EXPECT_EQ(withoutPadding("\x1b[m$<2>\x0f"), "\x1b[m\x0f");
    EXPECT_EQ(withoutPadding("$<5*/>\x1b[H$<1>"), "\x1b[H");
    EXPECT_EQ(withoutPadding("cost $5"), "cost $5");
}

// A pipe stands in for the terminal, so that the bytes an emergency restore writes show.
struct PipeTerminal {
    int fds[2] = {-1, -1};
    PipeTerminal() { EXPECT_EQ(pipe(fds), 0); }
    ~PipeTerminal() {
        close(fds[0]);
        close(fds[1]);
    }
    TerminalSignals::Restore restore() const { return {fds[1], nullptr, "\x1b[?1049l", -1}; }
    std::string written() const {
        // The write end is still open in this object, so a blocking read of an empty pipe would
        // wait forever. Without blocking it returns -1, which becomes the empty string.
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        char buf[256];
        ssize_t n = ::read(fds[0], buf, sizeof buf);
        return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    }
};

TEST(TerminalSignals, FirstSignalIsLeftForTheNextServiceCall) {
    PipeTerminal term;
    struct sigaction before {};
    // A null new action only asks for the present handler and changes nothing.
    sigaction(SIGTERM, nullptr, &before);
    {
        TerminalSignals signals(term.restore());
        raise(SIGTERM);
        EXPECT_EQ(Events::pendingSignal(), SIGTERM);
        // The pending signal is reached through static calls and outlives the scope, so a later
        // test would still see it.
        Events::clearSignal();
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler); // the old handler is back
    EXPECT_EQ(term.written(), "");                  // the normal way out restores
}

TEST(TerminalSignalsDeathTest, SecondSignalRestoresFromTheHandlerAndEnds) {
    // The fast style forks without starting the test program again, so the child writes into the
    // very pipe that the parent reads after the child has ended.
    GTEST_FLAG_SET(death_test_style, "fast");
    PipeTerminal term;
    EXPECT_EXIT(
        {
            TerminalSignals signals(term.restore());
            raise(SIGTERM);
            raise(SIGHUP);
            std::_Exit(0); // not reached
        },
        ::testing::ExitedWithCode(128 + SIGHUP), "");
    EXPECT_EQ(term.written(), "\x1b[?1049l");
}

TEST(TerminalSignalsDeathTest, CrashRestoresTheTerminalAndStillCrashes) {
    GTEST_FLAG_SET(death_test_style, "fast");
    PipeTerminal term;
    EXPECT_EXIT(
        {
            TerminalSignals signals(term.restore());
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    EXPECT_EQ(term.written(), "\x1b[?1049l");
}

} // namespace
} // namespace il

/*
 * Points descriptor 2 at a log file and later puts the old one back. The constructor keeps a
 * duplicate of the old stderr, which restore() needs to undo the change; the destructor calls
 * restore() too.
 */
#include "backends/terminal/StderrLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "services/Environment.h"

namespace il {

namespace {

constexpr const char* AppFolder = "inningledger";
constexpr const char* LogName = "stderr.log";
constexpr mode_t LogMode = 0600;

UniqueFd openLog(const std::string& path) {
    if (!path.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        // Appending keeps the lines of earlier runs.
        UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, LogMode));
        if (fd) {
            return fd;
        }
    }
    return UniqueFd(open("/dev/null", O_WRONLY | O_CLOEXEC));
}

} // namespace

std::string stderrLogPath(const Environment& env) {
    std::string state = env.get("XDG_STATE_HOME");
    if (state.empty() || state.front() != '/') {
        std::string home = env.get("HOME");
        if (home.empty()) {
            return {};
        }
        state = home + "/.local/state";
    }
    return state + "/" + AppFolder + "/" + LogName;
}

StderrLog::StderrLog(const std::string& path) {
    UniqueFd log = openLog(path);
    if (!log) {
        return;
    }
    std::fflush(stderr);
    // The duplicate gets a number above 2. If stderr was closed at the start this fails, and
    // restore() then closes descriptor 2 instead of copying back.
    saved_.reset(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
    // Descriptor 2 now refers to the log by itself, so `log` may close when the constructor ends.
    if (dup2(log.get(), STDERR_FILENO) >= 0) {
        redirected_ = true;
        std::time_t now = std::time(nullptr);
        char stamp[32] = "";
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        std::fprintf(stderr, "--- inningledger %ld started %s\n", static_cast<long>(getpid()),
                     stamp);
    } else {
        saved_.reset();
    }
}

StderrLog::~StderrLog() {
    restore();
}

void StderrLog::restore() {
    if (!redirected_) {
        return;
    }
    // Cleared first, so a second call, such as the destructor's, does nothing.
    redirected_ = false;
    std::fflush(stderr);
    if (saved_) {
        dup2(saved_.get(), STDERR_FILENO);
        saved_.reset();
    } else {
        close(STDERR_FILENO); // there was no stderr before
    }
}

} // namespace il

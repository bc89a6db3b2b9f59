#include "backends/printer/RawPrinterSink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "backends/printer/QuietBrokenPipe.h"
#include "services/Errors.h"

namespace il {

namespace {

[[noreturn]] void fail(int number, const std::string& what, const std::string& path, int e) {
    throw RuntimeError(number, what + " " + path + ": " + std::strerror(e));
}

bool isDevicePath(const std::string& path) {
    return path.rfind("/dev/", 0) == 0;
}

// Where a line of the printer's stream ends: a line feed or a form feed.
bool endsALine(char c) {
    return c == '\n' || c == '\f';
}

} // namespace

RawPrinterSink::RawPrinterSink(std::string path, const PrinterWakeups& wakeups)
    : path_(std::move(path)), wakeups_(wakeups) {}

void RawPrinterSink::begin(const std::string&) {
    abandon();
    // Devices are never made: a missing one is a printer that is not there. A print file is
    // made when absent, so ENOENT there means a missing folder. A named pipe nobody reads is
    // a printer that is not there either (ENXIO), found at once instead of waited for.
    bool device = isDevicePath(path_);
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (device ? 0 : O_CREAT);
    fd_.reset(::open(path_.c_str(), flags, 0644));
    if (!fd_) {
        int e = errno;
        if (e == ENOENT) {
            fail(device ? err::DeviceUnavailable : err::PathNotFound, "cannot print to", path_, e);
        }
        fail(errorNumberFromErrno(e), "cannot print to", path_, e);
    }
    struct stat st {};
    device_ = ::fstat(fd_.get(), &st) == 0 && S_ISCHR(st.st_mode);
}

void RawPrinterSink::send(const std::string& bytes) {
    if (!fd_) {
        throw RuntimeError(err::DeviceIo, "no print run has begun on " + path_);
    }
    held_ += bytes;
    if (held() < PieceSize) {
        return;
    }
    // A piece of whole lines; the line under way goes with the next one.
    std::size_t lastLineEnd = held_.find_last_of("\n\f");
    if (lastLineEnd != std::string::npos && lastLineEnd >= taken_) {
        writeWhatItTakes(lastLineEnd + 1);
    }
}

void RawPrinterSink::writeWhatItTakes(std::size_t end) {
    QuietBrokenPipe quiet;
    while (taken_ < end) {
        ssize_t n = ::write(fd_.get(), held_.data() + taken_, end - taken_);
        if (n < 0) {
            int e = errno;
            if (e == EINTR) {
                continue;
            }
            if (e == EAGAIN || e == EWOULDBLOCK) {
                break;
            }
            // The printer drivers report a paper end as "no space".
            int number = device_ && e == ENOSPC ? err::OutOfPaper : errorNumberFromErrno(e);
            fail(number, "cannot print to", path_, e);
        }
        taken_ += static_cast<std::size_t>(n);
        lineBegun_ = !endsALine(held_[taken_ - 1]);
    }
    if (taken_ == held_.size()) {
        held_.clear();
        taken_ = 0;
    } else if (taken_ > PieceSize) {
        held_.erase(0, taken_);
        taken_ = 0;
    }
}

void RawPrinterSink::end() {
    if (!fd_) {
        return;
    }
    ended_ = true;
    writeWhatItTakes(held_.size());
    finishIfDone();
}

void RawPrinterSink::finishIfDone() {
    if (ended_ && held() == 0) {
        ended_ = false;
        if (fd_ && fd_.close() != 0) {
            int e = errno;
            fail(errorNumberFromErrno(e), "cannot finish printing to", path_, e);
        }
    }
}

void RawPrinterSink::stop() {
    // The rest of a line the printer has begun still goes, so that no code is left cut in
    // two; everything after it is given up.
    std::size_t keep = 0;
    if (lineBegun_) {
        std::size_t lineEnd = held_.find_first_of("\n\f", taken_);
        keep = lineEnd == std::string::npos ? held() : lineEnd + 1 - taken_;
    }
    held_ = held_.substr(taken_, keep);
    taken_ = 0;
}

void RawPrinterSink::abandon() noexcept {
    held_.clear();
    taken_ = 0;
    ended_ = false;
    lineBegun_ = false;
    fd_.reset();
}

bool RawPrinterSink::mustWait() const {
    return fd_ && (ended_ || held() > HeldLimit);
}

bool RawPrinterSink::waitForPrinter(int waitMs) {
    if (!fd_) {
        return true;
    }
    std::size_t before = held();
    if (before > 0 &&
        waitForPrinterOrWakeup(fd_.get(), POLLOUT, waitMs, wakeups_) == Woken::Printer) {
        writeWhatItTakes(held_.size());
    }
    bool took = held() < before;
    finishIfDone();
    return took || before == 0;
}

std::string RawPrinterSink::whyNotReady(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (isDevicePath(path)) {
            return "there is no device " + path;
        }
        std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::string dir = folder.empty() ? "." : folder.string();
        if (::access(dir.c_str(), W_OK) != 0) {
            return "the folder " + dir + " cannot be written to (" + std::strerror(errno) + ")";
        }
        return {};
    }
    if (S_ISFIFO(st.st_mode)) {
        UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        if (!fd) {
            return errno == ENXIO ? path + " is a named pipe that nobody reads"
                                  : path + ": " + std::strerror(errno);
        }
        return {};
    }
    if (S_ISDIR(st.st_mode)) {
        return path + " is a folder";
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return path + " cannot be written to (" + std::strerror(errno) + ")";
    }
    return {};
}

} // namespace il

/*
 * Gathers a run's bytes in memory and, when the run ends, feeds them through a non-blocking pipe
 * to one child process. send only appends; end starts the child, writes what the pipe accepts at
 * once and checks for an early exit. If the child is still running, repeated waitForPrinter calls
 * write the rest and then collect its exit status. lp_ above zero marks a child not yet reaped:
 * abandon kills and reaps it, while finishIfEnded turns a failed exit into an exception.
 */
#include "backends/printer/LpPrinterSink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "backends/printer/QuietBrokenPipe.h"
#include "backends/printer/RunTitle.h"
#include "services/Errors.h"
#include "services/ExecutableSearch.h"

namespace il {

namespace {

// Where lp's end cannot be watched, it is looked for this often.
constexpr int EndCheckMs = 20;

class SpawnActions {
  public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_{};
};

int openProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

} // namespace

LpPrinterSink::LpPrinterSink(std::string queue, std::string searchPath,
                             const PrinterWakeups& wakeups)
    : queue_(std::move(queue)), searchPath_(std::move(searchPath)), wakeups_(wakeups) {
    // Checks queue_, because the parameter was moved from just above.
    if (!isQueueName(queue_)) {
        throw RuntimeError(err::BadFileName, "\"" + queue_ +
                                                 "\" is not a print queue name (letters, "
                                                 "digits and - _ . @ : only)");
    }
}

bool LpPrinterSink::isQueueName(std::string_view queue) {
    if (queue.empty() || queue.front() == '-') {
        return false;
    }
    for (char c : queue) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '@' || c == ':';
        if (!plain) {
            return false;
        }
    }
    return true;
}

void LpPrinterSink::begin(const std::string& title) {
    abandon();
    title_ = runTitleText(title);
}

void LpPrinterSink::send(const std::string& bytes) {
    if (!stopped_) {
        job_ += bytes;
    }
}

void LpPrinterSink::end() {
    // An empty job starts no lp. abandon also clears stopped_, so the next run's bytes are kept.
    if (stopped_ || job_.empty()) {
        abandon();
        return;
    }
    start();
    writeWhatLpTakes();
    finishIfEnded(false);
}

void LpPrinterSink::start() {
    const std::string where = "cannot print to queue " + queue_;
    std::string lp = findExecutable("lp", searchPath_);
    if (lp.empty()) {
        throw RuntimeError(err::DeviceUnavailable, where + ": the lp command is not on PATH");
    }
    std::array<int, 2> ends{};
    // Close-on-exec keeps lp from inheriting the write end; holding it, lp would never see the end
    // of its own input. The dup2 below gives lp a standard input without that flag.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw RuntimeError(err::DeviceFault, where + ": " + std::strerror(errno));
    }
    UniqueFd readEnd(ends[0]);
    UniqueFd writeEnd(ends[1]);
    ::fcntl(writeEnd.get(), F_SETFL, ::fcntl(writeEnd.get(), F_GETFL) | O_NONBLOCK);

    // lp reads the job from its standard input; what it says on success would land on the
    // screen, so it goes nowhere.
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), readEnd.get(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string name = "lp", d = "-d", queue = queue_, o = "-o", raw = "raw", t = "-t",
                title = title_;
    // Eight slots fit five fixed arguments, -t with its title, and the closing null. Without a
    // title, slot 5 stays null and ends the list there.
    std::array<char*, 8> argv{name.data(), d.data(), queue.data(), o.data(),
                              raw.data(),  nullptr,  nullptr,      nullptr};
    if (!title.empty()) {
        argv[5] = t.data();
        argv[6] = title.data();
    }
    pid_t pid = 0;
    int spawned = ::posix_spawn(&pid, lp.c_str(), actions.get(), nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        int number = spawned == ENOENT ? err::DeviceUnavailable : err::DeviceFault;
        throw RuntimeError(number, where + ": cannot start lp: " + std::strerror(spawned));
    }
    lp_ = pid;
    input_ = std::move(writeEnd);
    ended_.reset(openProcessDescriptor(pid));
    taken_ = 0;
    writeError_ = 0;
}

void LpPrinterSink::writeWhatLpTakes() {
    if (!input_) {
        return;
    }
    QuietBrokenPipe quiet;
    // taken_ carries the position from one call to the next. If a job has 100000 bytes and the
    // pipe accepts 65536, the next write gives EAGAIN and the method returns with input_ open; a
    // later call resumes at offset 65536.
    while (taken_ < job_.size()) {
        ssize_t n = ::write(input_.get(), job_.data() + taken_, job_.size() - taken_);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return;
            }
            // lp stopped reading: its status says why.
            writeError_ = errno;
            break;
        }
        taken_ += static_cast<std::size_t>(n);
    }
    // The whole job is in: lp sees its end.
    input_.reset();
}

void LpPrinterSink::finishIfEnded(bool wait) {
    if (lp_ <= 0) {
        return;
    }
    int status = 0;
    pid_t got = 0;
    do {
        got = ::waitpid(lp_, &status, wait ? 0 : WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0) {
        return;
    }
    // Cleared before any throw: the process is reaped, and its number may pass to another process,
    // which a later abandon would then kill.
    lp_ = 0;
    ended_.reset();
    input_.reset();
    std::string job = std::exchange(job_, {});
    const std::string where = "cannot print to queue " + queue_;
    if (got < 0 || !WIFEXITED(status)) {
        throw RuntimeError(err::DeviceFault, where + ": lp did not finish");
    }
    if (WEXITSTATUS(status) != 0) {
        throw RuntimeError(err::DeviceFault,
                           where + ": lp ended with status " + std::to_string(WEXITSTATUS(status)));
    }
    // Exit status 0 alone is not enough: lp may exit with bytes still unwritten and no write error
    // recorded. EPIPE then supplies the message.
    if (writeError_ != 0 || taken_ < job.size()) {
        throw RuntimeError(err::DeviceFault, where + ": lp did not take the whole job: " +
                                                 std::strerror(writeError_ ? writeError_ : EPIPE));
    }
}

// True means lp took more bytes or is gone; false means this wait brought no progress. A failed lp
// surfaces here as an exception from finishIfEnded.
bool LpPrinterSink::waitForPrinter(int waitMs) {
    if (lp_ <= 0) {
        return true;
    }
    if (input_) {
        std::size_t before = taken_;
        if (waitForPrinterOrWakeup(input_.get(), POLLOUT, waitMs, wakeups_) == Woken::Printer) {
            writeWhatLpTakes();
        }
        finishIfEnded(false);
        return taken_ > before || lp_ <= 0;
    }
    // The job is in; lp is still at work.
    int fd = ended_ ? ended_.get() : -1;
    // Without a process descriptor nothing signals lp's end, so the wait is capped: 500 ms becomes
    // 20, while 5 stays 5.
    int ms = ended_ ? waitMs : std::min(waitMs, EndCheckMs);
    waitForPrinterOrWakeup(fd, POLLIN, ms, wakeups_);
    finishIfEnded(false);
    return lp_ <= 0;
}

void LpPrinterSink::stop() {
    abandon();
    // Must follow abandon, which sets the flag to false.
    stopped_ = true;
}

void LpPrinterSink::abandon() noexcept {
    if (lp_ > 0) {
        // lp queues a job only once it has read it whole: ended now, it queues nothing.
        ::kill(lp_, SIGKILL);
        int status = 0;
        // Blocks until the killed child is reaped, so no zombie remains; an error other than EINTR
        // ends the loop.
        while (::waitpid(lp_, &status, 0) < 0 && errno == EINTR) {
        }
        lp_ = 0;
    }
    input_.reset();
    ended_.reset();
    job_.clear();
    taken_ = 0;
    stopped_ = false;
    writeError_ = 0;
}

// Looks only for the command; the queue itself is not asked about.
std::string LpPrinterSink::whyNotReady() const {
    if (findExecutable("lp", searchPath_).empty()) {
        return "the lp command is not on PATH";
    }
    return {};
}

} // namespace il

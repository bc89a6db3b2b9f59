#include "backends/printer/LpPrinterSink.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "backends/UniqueFd.h"
#include "backends/printer/QuietBrokenPipe.h"
#include "services/Errors.h"
#include "services/ExecutableSearch.h"

namespace il {

namespace {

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

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return status;
}

} // namespace

LpPrinterSink::LpPrinterSink(std::string queue, std::string searchPath)
    : queue_(std::move(queue)), searchPath_(std::move(searchPath)) {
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

void LpPrinterSink::begin() {
    job_.clear();
}

void LpPrinterSink::send(const std::string& bytes) {
    job_ += bytes;
}

void LpPrinterSink::end() {
    std::string job = std::exchange(job_, {});
    if (!job.empty()) {
        submit(job);
    }
}

void LpPrinterSink::submit(const std::string& job) const {
    const std::string where = "cannot print to queue " + queue_;
    std::string lp = findExecutable("lp", searchPath_);
    if (lp.empty()) {
        throw RuntimeError(err::DeviceUnavailable, where + ": the lp command is not on PATH");
    }
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw RuntimeError(err::DeviceFault, where + ": " + std::strerror(errno));
    }
    UniqueFd readEnd(ends[0]);
    UniqueFd writeEnd(ends[1]);

    // lp reads the job from its standard input; what it says on success would land on the
    // screen, so it goes nowhere.
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), readEnd.get(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string name = "lp", d = "-d", queue = queue_, o = "-o", raw = "raw";
    std::array<char*, 6> argv{name.data(), d.data(), queue.data(), o.data(), raw.data(), nullptr};
    pid_t pid = 0;
    int spawned = ::posix_spawn(&pid, lp.c_str(), actions.get(), nullptr, argv.data(), environ);
    if (spawned != 0) {
        int number = spawned == ENOENT ? err::DeviceUnavailable : err::DeviceFault;
        throw RuntimeError(number, where + ": cannot start lp: " + std::strerror(spawned));
    }
    readEnd.reset();

    int writeError = 0;
    {
        QuietBrokenPipe quiet;
        std::size_t done = 0;
        while (done < job.size()) {
            ssize_t n = ::write(writeEnd.get(), job.data() + done, job.size() - done);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                writeError = errno;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        writeEnd.reset();
    }

    int status = waitFor(pid);
    if (status < 0 || !WIFEXITED(status)) {
        throw RuntimeError(err::DeviceFault, where + ": lp did not finish");
    }
    if (WEXITSTATUS(status) != 0) {
        throw RuntimeError(err::DeviceFault,
                           where + ": lp ended with status " + std::to_string(WEXITSTATUS(status)));
    }
    if (writeError != 0) {
        throw RuntimeError(err::DeviceFault,
                           where + ": lp did not take the whole job: " + std::strerror(writeError));
    }
}

} // namespace il

#include "backends/printer/RawPrinterSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backends/printer/QuietBrokenPipe.h"
#include "services/Errors.h"

namespace il {

namespace {

[[noreturn]] void fail(int number, const std::string& what, const std::string& path, int e) {
    throw RuntimeError(number, what + " " + path + ": " + std::strerror(e));
}

} // namespace

void RawPrinterSink::begin() {
    // Devices are never made: a missing one is a printer that is not there. A print file is
    // made when absent, so ENOENT there means a missing folder.
    bool device = path_.rfind("/dev/", 0) == 0;
    int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | (device ? 0 : O_CREAT);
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
    QuietBrokenPipe quiet;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            int e = errno;
            if (e == EINTR) {
                continue;
            }
            // The printer drivers report a paper end as "no space".
            int number = device_ && e == ENOSPC ? err::OutOfPaper : errorNumberFromErrno(e);
            fail(number, "cannot print to", path_, e);
        }
        done += static_cast<std::size_t>(n);
    }
}

void RawPrinterSink::end() {
    if (fd_ && fd_.close() != 0) {
        int e = errno;
        fail(errorNumberFromErrno(e), "cannot finish printing to", path_, e);
    }
}

} // namespace il

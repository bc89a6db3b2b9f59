/*
 * Reads a whole file through one descriptor: open, check type and size, then read to the end. The
 * checks ask the descriptor and not the path, so what was checked is what is read, even if the
 * path is renamed meanwhile. Refusals throw, so a caller never gets part of a file.
 */
#include "backends/files/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backends/UniqueFd.h"
#include "services/Errors.h"

namespace il {

namespace {

[[noreturn]] void refuse(int number, const std::string& path, const std::string& why) {
    throw RuntimeError(number, "cannot read " + path + ": " + why);
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) {
        return "a pipe";
    }
    return "a device";
}

} // namespace

std::string readOutsideFile(const std::string& path, std::size_t limit) {
    // Without waiting: a named pipe's open waits for a writer, a device's for its hardware.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        // Saved first, since building the message could change errno.
        const int e = errno;
        refuse(errorNumberFromErrno(e), path, std::strerror(e));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        const int e = errno;
        refuse(errorNumberFromErrno(e), path, std::strerror(e));
    }
    if (!S_ISREG(st.st_mode)) {
        refuse(err::PathFileAccess, path, "not a regular file (" + kindOf(st.st_mode) + ")");
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags != -1) {
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    const auto tooLong = [&] {
        refuse(err::BadRecordNumber, path,
               "longer than the " + std::to_string(limit) + " bytes a file read here may have");
    };
    // Turns away a file already too long before reading it; one of exactly `limit` bytes passes.
    if (static_cast<std::size_t>(st.st_size) > limit) {
        tooLong();
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int e = errno;
            refuse(errorNumberFromErrno(e), path, std::strerror(e));
        }
        if (n == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
        // The size from fstat may be out of date by now, so a file that grew since is caught by
        // counting what arrived.
        if (bytes.size() > limit) {
            tooLong();
        }
    }
}

} // namespace il

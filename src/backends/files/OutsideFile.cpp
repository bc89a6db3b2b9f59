/*
 * Reads a whole host file or stream into memory under a size limit, and writes one whole by way of
 * a new file renamed over the target. Both directions report failure by throwing RuntimeError with
 * a number mapped from errno or chosen here, and the path as the caller gave it. The write first
 * resolves a symbolic link, then looks at what stands there: a folder is refused, a device or pipe
 * is written directly, and anything else is replaced.
 */
#include "backends/files/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "backends/UniqueFd.h"
#include "services/Errors.h"

namespace il {

namespace {

[[noreturn]] void refuse(int number, const std::string& path, const std::string& why) {
    throw RuntimeError(number, "cannot read " + path + ": " + why);
}

[[noreturn]] void failWrite(const std::string& path, int e) {
    throw RuntimeError(errorNumberFromErrno(e), "cannot write " + path + ": " + std::strerror(e));
}

void writeAll(int fd, const std::string& bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            failWrite(path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// The permissions a new file gets: 0666 less the umask (read without changing it for long).
mode_t newFileMode() {
    // umask gives the old mask only by setting a new one, so the next call puts it back; a mask of
    // 027 then gives 0666 & ~027 = 0640.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The path a write replaces: the file a symbolic link leads to, so that the link stays.
std::string replacedPath(const std::string& path) {
    char resolved[PATH_MAX];
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) &&
        ::realpath(path.c_str(), resolved)) {
        return resolved;
    }
    return path;
}

} // namespace

std::string readOutsideFile(const std::string& path, std::size_t limit) {
    // Without waiting: a named pipe's open waits for a writer, a device's for its hardware.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        const int e = errno;
        refuse(errorNumberFromErrno(e), path, std::strerror(e));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        const int e = errno;
        refuse(errorNumberFromErrno(e), path, std::strerror(e));
    }
    if (S_ISDIR(st.st_mode)) {
        refuse(err::PathFileAccess, path, "it is a folder, not a file");
    }
    // Blocking again, so that the reads below wait for a pipe's slow writer instead of failing
    // with EAGAIN.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags != -1) {
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    const auto tooLong = [&] {
        refuse(err::BadRecordNumber, path,
               "longer than the " + std::to_string(limit) + " bytes a file read here may have");
    };
    // Only a regular file's size says how much there is to read; a stream's length shows up in the
    // loop below, which also catches a file that grows meanwhile.
    if (S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) > limit) {
        tooLong(); // known before a byte is read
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
        if (bytes.size() > limit) {
            tooLong();
        }
    }
}

void writeOutsideFile(const std::string& path, const std::string& bytes) {
    const std::string target = replacedPath(path);
    struct stat old {};
    const bool present = ::stat(target.c_str(), &old) == 0;
    if (present && S_ISDIR(old.st_mode)) {
        failWrite(path, EISDIR);
    }
    if (present && !S_ISREG(old.st_mode)) {
        // A device or a pipe: written to as it stands.
        UniqueFd fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
        if (!fd) {
            failWrite(path, errno);
        }
        writeAll(fd.get(), bytes, path);
        if (fd.close() != 0) {
            failWrite(path, errno);
        }
        return;
    }
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // Beside the target, since rename cannot cross file systems: "out/a.csv" gives
    // "out/.a.csv.new-XXXXXX", and a bare "a.csv" a name in the current folder. mkostemp writes
    // the real suffix over the X's, so name is then the path to rename or unlink.
    std::string name = folder + "." + base + ".new-XXXXXX";
    UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd) {
        failWrite(path, errno);
    }
    try {
        // mkostemp makes the file 0600, and fchmod ignores the umask, so newFileMode has to take
        // it off itself; 07777 keeps the permission bits and drops the file type.
        if (::fchmod(fd.get(), present ? (old.st_mode & 07777) : newFileMode()) != 0) {
            failWrite(path, errno);
        }
        writeAll(fd.get(), bytes, path);
        // The whole file is on the disk before its name replaces the old one.
        if (::fsync(fd.get()) != 0 || fd.close() != 0) {
            failWrite(path, errno);
        }
        if (::rename(name.c_str(), target.c_str()) != 0) {
            failWrite(path, errno);
        }
    } catch (...) {
        ::unlink(name.c_str());
        throw;
    }
}

} // namespace il

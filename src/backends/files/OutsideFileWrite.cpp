/*
 * Writes a whole file under a temporary name beside its target, then syncs, closes and renames it
 * into place.
 */
#include "backends/files/OutsideFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "backends/UniqueFd.h"
#include "services/Errors.h"

namespace il {

void writeOutsideFile(const std::string& path, const std::string& bytes) {
    // The process number keeps two running copies that write the same path off each other's file.
    const std::string aside = path + ".tmp-" + std::to_string(::getpid());
    // The error comes in as a value, taken before unlink can change errno.
    auto fail = [&](int e) {
        ::unlink(aside.c_str());
        throw RuntimeError(errorNumberFromErrno(e),
                           "cannot write " + path + ": " + std::strerror(e));
    };
    UniqueFd fd(::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd) {
        const int e = errno;
        throw RuntimeError(errorNumberFromErrno(e),
                           "cannot write " + path + ": " + std::strerror(e));
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write that takes nothing counts as a full disk, as trying again could loop for ever.
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0 || fd.close() != 0) {
        fail(errno);
    }
    if (::rename(aside.c_str(), path.c_str()) != 0) {
        fail(errno);
    }
}

} // namespace il

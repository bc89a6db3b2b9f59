#include "app/cli/StandardStreams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace il {

int finishStandardStreams(const std::string& command, int status) {
    // errno is kept from a write that failed earlier when the flush has nothing left to write.
    const bool flushFailed = std::fflush(stdout) != 0;
    const int reason = errno;
    if (flushFailed || std::ferror(stdout)) {
        const std::string who = command.empty() ? std::string() : command + ": ";
        std::fprintf(stderr, "inningledger: %scannot write the standard output%s%s\n", who.c_str(),
                     reason ? ": " : "", reason ? std::strerror(reason) : "");
        return status == 0 ? 1 : status;
    }
    if (std::ferror(stderr)) {
        return status == 0 ? 1 : status;
    }
    return status;
}

} // namespace il

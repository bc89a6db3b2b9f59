/*
 * Keeps both ends of a pipe, or neither if pipe2 fails, and empties it without blocking.
 */
#include "backends/terminal/WakePipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace il {

WakePipe::WakePipe() {
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
        read_.reset(ends[0]);
        write_.reset(ends[1]);
    }
}

void WakePipe::drain() const {
    char bytes[64];
    while (read_ && ::read(read_.get(), bytes, sizeof bytes) > 0) {
    }
}

} // namespace il

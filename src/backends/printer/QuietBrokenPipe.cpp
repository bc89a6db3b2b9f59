/*
 * Holds SIGPIPE back for one thread while an object lives, saving the old mask for its destructor.
 */
#include "backends/printer/QuietBrokenPipe.h"

#include <pthread.h>

#include <ctime>

namespace il {

namespace {

sigset_t pipeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

} // namespace

QuietBrokenPipe::QuietBrokenPipe() {
    sigset_t set = pipeSignal();
    pthread_sigmask(SIG_BLOCK, &set, &previous_);
    wasBlocked_ = sigismember(&previous_, SIGPIPE) == 1;
}

QuietBrokenPipe::~QuietBrokenPipe() {
    // With SIGPIPE blocked beforehand, a pending one may be the caller's, so it stays.
    if (wasBlocked_) {
        return;
    }
    sigset_t set = pipeSignal();
    timespec none{};
    while (sigtimedwait(&set, nullptr, &none) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

} // namespace il

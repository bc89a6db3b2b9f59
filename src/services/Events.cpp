#include "services/Events.h"

#include <algorithm>

#include "services/Errors.h"

namespace il {

namespace {
volatile std::sig_atomic_t g_pendingSignal = 0;
}

void Events::detach(EventSource& source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

void Events::check() {
    if (int sig = g_pendingSignal) {
        throw Interrupted(sig);
    }
    if (inHandler_) {
        return; // a handler's own service calls do not re-enter the handlers
    }
    inHandler_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inHandler_};
    for (EventSource* s : sources_) {
        s->checkEvents();
    }
}

void Events::raiseSignal(int signal) {
    g_pendingSignal = signal;
}
int Events::pendingSignal() {
    return g_pendingSignal;
}
void Events::clearSignal() {
    g_pendingSignal = 0;
}

} // namespace il

#include "services/Events.h"

#include <algorithm>

#include "services/Clock.h"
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

void Events::wakeAt(double t) {
    // Screens ask again at every pass of their loop: one request per time is enough.
    if (std::find(wakeRequests_.begin(), wakeRequests_.end(), t) == wakeRequests_.end()) {
        wakeRequests_.push_back(t);
    }
}

std::optional<double> Events::secondsUntilDue() {
    if (!clock_) {
        return std::nullopt;
    }
    double now = clock_->now();
    std::optional<double> earliest;
    auto consider = [&](double t) {
        if (!earliest || t < *earliest) {
            earliest = t;
        }
    };
    // A request whose time has passed has had its wake-up: the screen that asked for it has
    // been through its loop since and asked again for the next change.
    std::erase_if(wakeRequests_, [now](double t) { return t <= now; });
    for (double t : wakeRequests_) {
        consider(t);
    }
    // Inside a handler the sources are not looked at (check() does not re-enter them), so
    // their due times would only wake a wait for nothing.
    if (!inHandler_) {
        for (const EventSource* s : sources_) {
            if (std::optional<double> due = s->dueAt()) {
                consider(*due);
            }
        }
    }
    if (!earliest) {
        return std::nullopt;
    }
    return std::max(0.0, *earliest - now);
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

/*
 * Announces a wait to the events before sleeping, and leaves a program or the system by throwing,
 * which unwinds the stack to the catcher.
 */
#include "services/Services.h"

#include "services/Clock.h"
#include "services/Errors.h"
#include "services/Events.h"

namespace il {

void pause(Services& sv, double seconds) {
    sv.events.check();
    sv.events.beforeWait();
    sv.clock.sleepFor(seconds);
}

void handOver(const std::string& program) {
    throw HandOver(program);
}

void endSystem() {
    throw SystemEnd();
}

} // namespace il

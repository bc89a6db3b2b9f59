#include "app/Dispatcher.h"

#include "app/ProgramTable.h"
#include "services/Errors.h"
#include "services/Keyboard.h"
#include "services/Sound.h"

namespace il {

std::string Dispatcher::runOne(const std::string& name) {
    const ProgramInfo* p = findProgram(name);
    if (!p) {
        return name;
    }
    // Each program starts with the keyboard and the tune as a new program finds them. The F1
    // handler and the low-queue handler a program arms capture that program, so they go with
    // it, whichever way it ends; both calls are noexcept, as the tidy may run while an
    // exception unwinds.
    struct Tidy {
        Services& sv;
        ~Tidy() {
            sv.keyboard.untrapF1();
            sv.sound.reset();
        }
    } tidy{sv_};
    try {
        ProgramContext ctx{sv_, game_};
        p->entry(ctx);
        return {}; // falling off the end is the end of the system
    } catch (const HandOver& h) {
        if (!p->declaresGameState) {
            game_ = GameState{};
        }
        return h.program();
    } catch (const SystemEnd&) {
        return {};
    }
}

Dispatcher::Outcome Dispatcher::run(const std::string& first) {
    game_ = GameState{};
    std::string next = first;
    for (;;) {
        if (!findProgram(next)) {
            return {Outcome::Kind::Outside, next};
        }
        next = runOne(next);
        if (next.empty()) {
            return {Outcome::Kind::SystemEnded, {}};
        }
    }
}

} // namespace il

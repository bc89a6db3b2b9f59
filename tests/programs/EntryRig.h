#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/ToneSink.h"
#include "support/FakeClock.h"
#include "support/HeadlessSystem.h"
#include "support/ScriptedKeySource.h"
#include "support/TeamBuilder.h"

// A headless system for the entry programs in which a test acts between two keys: it sees
// each key arrive while the program waits for it, on a display of its choosing.
namespace il::test {

// Hands over one key each time the program waits for one (never to the look-ahead of the
// event checks), as a person typing does, and calls `beforeKey` first. Every service call
// (a console write, a move, a sound) looks for a key without waiting, so those looks count
// the program's drawing work.
class WaitingKeyFeed final : public KeySource {
  public:
    std::function<Key()> next;
    std::function<void()> beforeKey;
    long remaining = 0;
    long serviceCalls = 0;

    Key read(int waitMs) override {
        if (waitMs == 0) {
            ++serviceCalls;
            return {};
        }
        if (beforeKey) {
            beforeKey();
        }
        if (remaining-- <= 0) {
            throw KeysExhausted();
        }
        return next();
    }
};

// A headless system shown on the given display, with keys from a feed and silent tones.
struct Rig : HeadlessSystem<WaitingKeyFeed, SilentToneSink> {
    explicit Rig(Display& display)
        : HeadlessSystem(&display, [](auto&) { return WaitingKeyFeed(); }) {}

    void useTeamOf(int players) {
        test::TeamBuilder team("TIGERS");
        team.players(players);
        useTeam(team);
    }
    void useTeam(const test::TeamBuilder& team) {
        team.write(files, team.fileName());
        game.TeamFileName = team.fileName();
    }

    // Runs the program until it hands over (the name returned) or the keys run out ("").
    std::string runOnce(const std::string& program) {
        try {
            return dispatcher.runOne(program);
        } catch (const KeysExhausted&) {
            return {};
        }
    }

    // Runs the program again after each hand-over until the keys run out.
    void runUntilKeysRunOut(const std::string& program) {
        try {
            for (;;) {
                dispatcher.runOne(program);
            }
        } catch (const KeysExhausted&) {
        }
    }
};

// The keys of a key script, in order.
inline std::vector<Key> keysOf(const std::string& script) {
    FakeClock clock;
    ScriptedKeySource source(clock);
    source.script(script);
    std::vector<Key> out;
    for (Key k = source.read(0); !k.empty(); k = source.read(0)) {
        out.push_back(k);
    }
    return out;
}

} // namespace il::test

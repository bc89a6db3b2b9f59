/*
 * Plays back a queue of keys and pauses, advancing the clock itself by the time each unanswered
 * read would have waited. Once the queue is empty, waits add up until the idle limit ends the run
 * with KeysExhausted.
 */
#include "services/ScriptedKeySource.h"

#include "services/Clock.h"

namespace il {

namespace {
// Simulated waiting allowed after the last scripted key before the run is stopped.
constexpr double IdleLimitSeconds = 30;
} // namespace

void ScriptedKeySource::add(std::initializer_list<Key> ks) {
    for (Key k : ks) {
        steps_.push_back(k);
    }
}

void ScriptedKeySource::type(std::string_view text) {
    for (char c : text) {
        steps_.push_back(Key::character(static_cast<std::uint8_t>(c)));
    }
}

Key ScriptedKeySource::read(int waitMs) {
    double wait = waitMs / 1000.0;
    if (steps_.empty()) {
        if (waitMs > 0) {
            clock_.advance(wait);
            idle_ += wait;
            if (idle_ > IdleLimitSeconds) {
                throw KeysExhausted();
            }
        }
        return {};
    }
    // A key at the front is returned at once, without moving the clock.
    if (auto* k = std::get_if<Key>(&steps_.front())) {
        Key key = *k;
        steps_.pop_front();
        return key;
    }
    // A poll with no wait leaves the pause untouched. A 0.5 s pause read with 200 ms waits takes
    // three empty reads, and the fourth gets the next key.
    if (waitMs > 0) {
        auto& p = std::get<Pause>(steps_.front());
        clock_.advance(wait);
        p.seconds -= wait;
        if (p.seconds <= 0) {
            steps_.pop_front();
        }
    }
    return {};
}

} // namespace il

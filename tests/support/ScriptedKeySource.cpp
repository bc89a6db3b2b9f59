/*
 * Plays a queue of keys and pauses to the reader of the keyboard, moving the fake clock where a
 * real source would wait. The scripting methods append to the end of the queue and read() takes
 * from its front. Once the queue is empty, reads that wait use up an idle allowance, and then
 * KeysExhausted ends the run, so a program that waits for more input cannot hang the test.
 */
#include "support/ScriptedKeySource.h"

#include "support/FakeClock.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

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

void ScriptedKeySource::script(std::string_view text) {
    static const std::pair<std::string_view, Key> Named[] = {
        {"Enter", keys::Enter},   {"Esc", keys::Esc},
        {"Tab", keys::Tab},       {"Backspace", keys::Backspace},
        {"Space", keys::Space},   {"Home", keys::Home},
        {"End", keys::End},       {"Up", keys::Up},
        {"Down", keys::Down},     {"Left", keys::Left},
        {"Right", keys::Right},   {"PgUp", keys::PgUp},
        {"PgDn", keys::PgDn},     {"Insert", keys::Insert},
        {"Delete", keys::Delete}, {"ShiftTab", keys::ShiftTab},
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // Outside braces each byte is one key, a lone '}' included.
        if (text[i] != '{') {
            add(Key::character(static_cast<std::uint8_t>(text[i++])));
            continue;
        }
        // A doubled brace types one '{'; this must be tested before the search for a closing
        // brace.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            add(Key::character('{'));
            i += 2;
            continue;
        }
        std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("key script: unclosed brace");
        }
        std::string_view name = text.substr(i + 1, close - i - 1);
        i = close + 1;
        if (name.starts_with("Pause ")) {
            // The length is in seconds and may have a fraction, as in "{Pause 1.5}"; stod throws
            // when no number stands there.
            pause(std::stod(std::string(name.substr(6))));
            continue;
        }
        // "F10" gives scan code 68. "F11" passes this test but not the range below, so it falls
        // through to the table and ends as an unknown key.
        if (name.size() >= 2 && name[0] == 'F' &&
            name.find_first_not_of("0123456789", 1) == std::string_view::npos) {
            int n = std::stoi(std::string(name.substr(1)));
            if (n >= 1 && n <= 10) {
                add(Key::extended(static_cast<std::uint8_t>(58 + n))); // F1 is scan code 59
                continue;
            }
        }
        bool found = false;
        for (const auto& [keyName, key] : Named) {
            if (keyName == name) {
                add(key);
                found = true;
                break;
            }
        }
        if (!found) {
            throw std::invalid_argument("key script: unknown key {" + std::string(name) + "}");
        }
    }
}

Key ScriptedKeySource::read(int waitMs) {
    const bool forever = waitMs == WaitForever;
    const double wait = waitMs / 1000.0;
    // Only a key ends a wait for ever: the pauses before it pass in full.
    while (forever && !steps_.empty() && std::holds_alternative<Pause>(steps_.front())) {
        clock_.advance(std::get<Pause>(steps_.front()).seconds);
        steps_.pop_front();
    }
    if (steps_.empty()) {
        // A wait for ever after the last key would never end: the rest of the idle time
        // passes and the run stops.
        double idle = forever ? IdleLimitSeconds - idle_ : wait;
        // With no keys left, a wait of 0 returns no key, moves no time and uses none of the
        // allowance.
        if (forever || waitMs > 0) {
            // After 10 idle seconds a wait for ever advances the clock by the remaining 20 and
            // throws. If the allowance is already overspent, `idle` is negative and the clock must
            // not go back.
            clock_.advance(std::max(idle, 0.0));
            idle_ += idle;
            // Timed waits may add up to exactly 30 seconds; the next one that goes beyond throws.
            if (forever || idle_ > IdleLimitSeconds) {
                throw KeysExhausted();
            }
        }
        return {};
    }
    // A key at the front is returned at once, whatever the wait, and the clock does not move.
    if (auto* k = std::get_if<Key>(&steps_.front())) {
        Key key = *k;
        steps_.pop_front();
        return key;
    }
    auto& p = std::get<Pause>(steps_.front());
    // A pause of 0.5 read with 200 ms advances 0.2 and leaves 0.3. Read with 1000 ms it advances
    // only 0.5 and still returns no key, so the key after it comes with the next read. A wait of 0
    // leaves a pause as it is.
    if (wait >= p.seconds) {
        clock_.advance(p.seconds); // the rest of the pause passes without a key
        steps_.pop_front();
    } else if (waitMs > 0) {
        clock_.advance(wait);
        p.seconds -= wait;
    }
    return {};
}

} // namespace il

#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "services/Keyboard.h"

namespace il {

class FakeClock;

// Thrown when a scripted run has used up its keys and the program keeps waiting.
class KeysExhausted {};

// Test keyboard: a list of keys and pauses. A pause lets the fake clock run while the
// program waits: a wait that is due to end first takes its share of the pause, a wait for
// ever (for a key alone) lets every pause before the next key pass, as no real wait would
// end without that key. Once the script is used up and the program has waited 30 s longer,
// or waits for a key alone, the run stops with KeysExhausted.
class ScriptedKeySource final : public KeySource {
  public:
    struct Pause {
        double seconds;
    };
    using Step = std::variant<Key, Pause>;

    explicit ScriptedKeySource(FakeClock& clock) : clock_(clock) {}

    void add(Key k) { steps_.push_back(k); }
    void add(std::initializer_list<Key> ks);
    // Each character of the text as one key.
    void type(std::string_view text);
    void pause(double seconds) { steps_.push_back(Pause{seconds}); }
    // Keys written as text: each character is one key, and a name in braces is a named key
    // or a pause: "1{Down}{Enter}Rivals{Enter}", "{F1}", "{Pause 2.5}", "{{" for "{".
    // Names: Enter Esc Tab Backspace Space F1-F10 Home End Up Down Left Right PgUp PgDn
    // Insert Delete ShiftTab. An unknown name throws std::invalid_argument.
    void script(std::string_view text);
    bool exhausted() const { return steps_.empty(); }
    int refusals() const { return refusals_; }

    Key read(int waitMs) override;
    void refuse() override { ++refusals_; }

  private:
    FakeClock& clock_;
    std::deque<Step> steps_;
    double idle_ = 0;
    int refusals_ = 0;
};

} // namespace il

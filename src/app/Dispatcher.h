#pragma once

#include <string>

#include "data/GameState.h"
#include "services/Services.h"

namespace il {

// Runs the programs one after the other as they hand over to each other, and keeps the game
// state between them.
class Dispatcher {
  public:
    explicit Dispatcher(Services& sv) : sv_(sv) {}

    struct Outcome {
        enum class Kind {
            SystemEnded, // a program ended the system
            Outside,     // a hand-over to a program this build does not hold (HQMAIN, ...)
        } kind;
        std::string program; // the program asked for, for Outside
    };

    // Runs `first` (with an empty game state) and every program it hands over to.
    Outcome run(const std::string& first);

    // Runs one program; the hand-over it ends with is returned instead of followed.
    // An empty name means the program ended the system.
    std::string runOne(const std::string& name);

    GameState& game() { return game_; }

  private:
    Services& sv_;
    GameState game_;
};

} // namespace il

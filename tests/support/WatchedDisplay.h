#pragma once

#include <functional>

#include "services/Console.h"

namespace il {

// A headless display that lets a test see each frame as it would reach the terminal:
// `onPresent`, when set, runs with the screen at every present().
class WatchedDisplay final : public Display {
  public:
    void present(const Console& screen) override {
        if (onPresent) {
            onPresent(screen);
        }
    }
    std::function<void(const Console&)> onPresent;
};

} // namespace il

#pragma once

#include <span>

namespace il {
class Sound;
}

namespace il::teamupdate {

// One tone of a refusal or edge signal: a frequency in hertz for a number of clock ticks.
struct Tone {
    double frequency;
    double ticks;
};

// Sounds the tones one after another (each finishes before the next, as in the foreground).
void playTones(Sound& sound, std::span<const Tone> tones);

} // namespace il::teamupdate

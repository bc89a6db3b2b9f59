/*
 * Passes each tone to the sound service in list order; an empty list is silent.
 */
#include "programs/entry/GridTones.h"

#include "services/Sound.h"

namespace il::entry {

void playTones(Sound& sound, std::span<const Tone> tones) {
    for (const Tone& t : tones) {
        sound.sound(t.frequency, t.ticks);
    }
}

} // namespace il::entry

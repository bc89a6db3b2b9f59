/*
 * Plays a list of tones in order through the sound service; an empty list makes no sound.
 */
#include "programs/entry/TeamUpdateTones.h"

#include "services/Sound.h"

namespace il::teamupdate {

void playTones(Sound& sound, std::span<const Tone> tones) {
    for (const Tone& t : tones) {
        sound.sound(t.frequency, t.ticks);
    }
}

} // namespace il::teamupdate

// Fuzzes the music-string parser: any text from any state the strings can leave behind either
// parses into notes that can be played (a pause, or a pitch within the seven octaves; a
// length greater than zero and no longer than the slowest doubly-long whole note; a sounding
// part within the note) or is refused as an illegal function call; and whatever happens, the
// settings that carry over to the next string stay within their ranges.
//
// The input's first four bytes pick the starting state; the rest is the music string.

#include <cmath>
#include <string>

#include "FuzzCheck.h"
#include "services/Errors.h"
#include "services/MusicString.h"

namespace {

using namespace il;

constexpr double LowestPitch = 15.0;              // C flat of octave 0 is 15.4 Hz
constexpr double HighestPitch = 8400.0;           // B sharp of octave 6 is 8372 Hz
constexpr double LongestNote = 2 * 4 * 60.0 / 32; // a whole note at T32, dotted to nearly twice

MusicState startingState(const std::uint8_t* bytes) {
    MusicState state;
    state.octave = bytes[0] % 7;
    state.length = 1 + bytes[1] % 64;
    state.tempo = 32 + bytes[2] % (255 - 32 + 1);
    state.background = (bytes[3] & 1) != 0;
    const double articulations[] = {7.0 / 8.0, 1.0, 3.0 / 4.0};
    state.articulation = articulations[(bytes[3] >> 1) % 3];
    return state;
}

void checkState(const MusicState& state) {
    FUZZ_CHECK(state.tempo >= 32 && state.tempo <= 255);
    FUZZ_CHECK(state.octave >= 0 && state.octave <= 6);
    FUZZ_CHECK(state.length >= 1 && state.length <= 64);
    FUZZ_CHECK(state.articulation == 7.0 / 8.0 || state.articulation == 1.0 ||
               state.articulation == 3.0 / 4.0);
}

void checkNote(const MusicNote& note) {
    FUZZ_CHECK(note.frequency == 0 ||
               (note.frequency >= LowestPitch && note.frequency <= HighestPitch));
    FUZZ_CHECK(std::isfinite(note.seconds) && note.seconds > 0 && note.seconds <= LongestNote);
    FUZZ_CHECK(note.soundingSeconds >= 0 && note.soundingSeconds <= note.seconds);
    if (note.frequency == 0) {
        FUZZ_CHECK(note.soundingSeconds == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    MusicState state = startingState(data);
    const std::string_view music = fuzz::bytesOf(data + 4, size - 4);
    try {
        for (const MusicNote& note : parseMusic(music, state)) {
            checkNote(note);
        }
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == err::IllegalFunctionCall);
    }
    checkState(state);
    return 0;
}

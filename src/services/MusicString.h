#pragma once

#include <string_view>
#include <vector>

namespace il {

// What a music string leaves set for the next one: octave and length carry over.
struct MusicState {
    int tempo = 120;                 // quarter notes a minute (T32-T255)
    int octave = 4;                  // O0-O6; octave 3 begins at middle C
    int length = 4;                  // L1-L64: 4 is a quarter note
    double articulation = 7.0 / 8.0; // MN 7/8, ML 1, MS 3/4 of each note sounds
    bool background = false;         // MB queues and goes on; MF waits until played
};

// One entry of the note queue: a note or a pause.
struct MusicNote {
    double frequency;       // 0 for a pause
    double seconds;         // the note's whole length
    double soundingSeconds; // the part that sounds; the rest is silence
};

// Parses a music string (T, O, L, P, N, notes A-G with #, + or -, lengths and dots, < >, MB,
// MF, MN, ML, MS; blanks ignored) and updates `state` as it goes. A malformed string raises
// RuntimeError 5 (illegal function call).
std::vector<MusicNote> parseMusic(std::string_view text, MusicState& state);

// Frequency of a semitone counted from C of octave 0 (note number N1 is C of octave 0).
double noteFrequency(int octave, int semitone);

} // namespace il

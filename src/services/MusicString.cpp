/*
 * Turns a music string into a list of notes and rests with their frequencies and times in seconds.
 * The reader gives upper-case letters and numbers, skipping blanks and semicolons, and
 * parseMusic() acts on one command at a time. Tempo, octave, length and articulation live in the
 * caller's MusicState, so they carry over from one string to the next. Text that does not parse
 * raises an error.
 */
#include "services/MusicString.h"

#include <cctype>
#include <cmath>
#include <string>

#include "services/Errors.h"

namespace il {

namespace {

constexpr int IllegalFunctionCall = 5;
constexpr double MiddleC = 261.6255653005986; // C of octave 3

[[noreturn]] void bad(std::string_view text) {
    throw RuntimeError(IllegalFunctionCall, "bad music string: " + std::string(text));
}

class Reader {
  public:
    explicit Reader(std::string_view t) : text_(t) {}
    bool done() {
        skipBlanks();
        return pos_ >= text_.size();
    }
    // Does no bounds check of its own: call it only after done() gave false or peek() gave a
    // character.
    char next() {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++])));
    }
    char peek() {
        skipBlanks();
        return pos_ < text_.size()
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])))
                   : '\0';
    }
    // A number after a command letter; -1 when none is written.
    int number() {
        skipBlanks();
        int value = -1;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = (value < 0 ? 0 : value * 10) + (text_[pos_++] - '0');
            // Checked after each digit, so the value stays far below the int limit however many
            // digits follow.
            if (value > 100000) {
                bad(text_);
            }
        }
        return value;
    }
    int dots() {
        int n = 0;
        while (peek() == '.') {
            ++pos_;
            ++n;
        }
        return n;
    }

  private:
    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) {
            ++pos_;
        }
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

double wholeNoteSeconds(const MusicState& s) {
    // A whole note is four beats and the tempo is beats per minute: at 120 it lasts 2 seconds, so
    // length 4 gives 0.5.
    return 4.0 * 60.0 / s.tempo;
}

double lengthSeconds(const MusicState& s, int length, int dots) {
    double seconds = wholeNoteSeconds(s) / length;
    double extra = seconds;
    // Each dot adds half of what the one before added: 0.5 s with two dots is 0.5 + 0.25 + 0.125 =
    // 0.875 s.
    for (int i = 0; i < dots; ++i) {
        extra /= 2;
        seconds += extra;
    }
    return seconds;
}

int semitoneOf(char letter) {
    switch (letter) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        return -1;
    }
}

} // namespace

double noteFrequency(int octave, int semitone) {
    // Octave 2, semitone 9 is 2 to the power -0.25 times the base, about 220 Hz. Semitones -1 and
    // 12, from "C-" and "B#", fall into the next octave by the same formula.
    return MiddleC * std::pow(2.0, (octave - 3) + semitone / 12.0);
}

// Settings are changed as they are read, so after an error those before the bad command remain in
// `state`, while the notes are lost.
std::vector<MusicNote> parseMusic(std::string_view text, MusicState& state) {
    std::vector<MusicNote> notes;
    Reader in(text);
    auto note = [&](double frequency, int length, int dots) {
        // The full time sets when the next note starts; the articulated part is shorter. At 7/8, a
        // note of 0.5 s gets 0.4375 s.
        double seconds = lengthSeconds(state, length, dots);
        notes.push_back({frequency, seconds, seconds * state.articulation});
    };
    while (!in.done()) {
        char c = in.next();
        if (int semi = semitoneOf(c); semi >= 0) {
            char mod = in.peek();
            if (mod == '#' || mod == '+') {
                in.next();
                ++semi;
            } else if (mod == '-') {
                in.next();
                --semi;
            }
            int length = in.number();
            // A missing number is -1 and passes, to be replaced by the current length below; a
            // written 0 is refused, as it would divide by zero.
            if (length == 0 || length > 64) {
                bad(text);
            }
            int dots = in.dots();
            note(noteFrequency(state.octave, semi), length < 0 ? state.length : length, dots);
            continue;
        }
        switch (c) {
        case 'T': {
            int t = in.number();
            // The range also refuses a missing number, which arrives as -1; the same holds for O,
            // L, P and N.
            if (t < 32 || t > 255) {
                bad(text);
            }
            state.tempo = t;
            break;
        }
        case 'O': {
            int o = in.number();
            if (o < 0 || o > 6) {
                bad(text);
            }
            state.octave = o;
            break;
        }
        case 'L': {
            int l = in.number();
            if (l < 1 || l > 64) {
                bad(text);
            }
            state.length = l;
            break;
        }
        case 'P': {
            int p = in.number();
            if (p < 1 || p > 64) {
                bad(text);
            }
            int dots = in.dots();
            double seconds = lengthSeconds(state, p, dots);
            notes.push_back({0, seconds, 0});
            break;
        }
        case 'N': {
            int n = in.number();
            if (n < 0 || n > 84) {
                bad(text);
            }
            int dots = in.dots();
            if (n == 0) {
                notes.push_back({0, lengthSeconds(state, state.length, dots), 0});
            } else {
                // Numbers start at 1 for C of octave 0, hence the n - 1: 34 gives octave 2,
                // semitone 9, and 84 gives octave 6, semitone 11.
                note(noteFrequency((n - 1) / 12, (n - 1) % 12), state.length, dots);
            }
            break;
        }
        case '>':
            state.octave = state.octave < 6 ? state.octave + 1 : 6;
            break;
        case '<':
            state.octave = state.octave > 0 ? state.octave - 1 : 0;
            break;
        case 'M': {
            // done() skips blanks between the two letters and guards next(); an M at the end of
            // the text becomes '\0' and is refused below.
            char m = in.done() ? '\0' : in.next();
            switch (m) {
            case 'B':
                state.background = true;
                break;
            case 'F':
                state.background = false;
                break;
            case 'N':
                state.articulation = 7.0 / 8.0;
                break;
            case 'L':
                state.articulation = 1.0;
                break;
            case 'S':
                state.articulation = 3.0 / 4.0;
                break;
            default:
                bad(text);
            }
            break;
        }
        default:
            bad(text);
        }
    }
    return notes;
}

} // namespace il

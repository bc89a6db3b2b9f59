#include "services/MusicString.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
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

// One music string being read: the text left, the state it changes and the notes so far.
struct Parse {
    std::string_view text;
    Reader in;
    MusicState& state;
    std::vector<MusicNote> notes;

    [[noreturn]] void fail() const { bad(text); }
    // The number after the command letter, which must be written and within low to high.
    int numberIn(int low, int high) {
        int value = in.number();
        if (value < low || value > high) {
            fail();
        }
        return value;
    }
    void note(double frequency, int length, int dots) {
        double seconds = lengthSeconds(state, length, dots);
        notes.push_back({frequency, seconds, seconds * state.articulation});
    }
    void pause(int length, int dots) {
        notes.push_back({0, lengthSeconds(state, length, dots), 0});
    }
};

// A to G: the note of the octave, a sharp (# or +) or flat (-) after it, then its length (the
// current one when none is written) and its dots.
void playNote(Parse& p, char letter) {
    static constexpr std::string_view Letters = "C D EF G A B";
    int semi = static_cast<int>(Letters.find(letter));
    char mod = p.in.peek();
    if (mod == '#' || mod == '+') {
        p.in.next();
        ++semi;
    } else if (mod == '-') {
        p.in.next();
        --semi;
    }
    int length = p.in.number();
    if (length == 0 || length > 64) {
        p.fail();
    }
    int dots = p.in.dots();
    p.note(noteFrequency(p.state.octave, semi), length < 0 ? p.state.length : length, dots);
}

void setTempo(Parse& p, char) {
    p.state.tempo = p.numberIn(32, 255);
}

void setOctave(Parse& p, char) {
    p.state.octave = p.numberIn(0, 6);
}

void setLength(Parse& p, char) {
    p.state.length = p.numberIn(1, 64);
}

void playPause(Parse& p, char) {
    int length = p.numberIn(1, 64);
    p.pause(length, p.in.dots());
}

// N0 is a pause of the current length; N1 to N84 the notes from C of octave 0.
void playNoteNumber(Parse& p, char) {
    int n = p.numberIn(0, 84);
    int dots = p.in.dots();
    if (n == 0) {
        p.pause(p.state.length, dots);
    } else {
        p.note(noteFrequency((n - 1) / 12, (n - 1) % 12), p.state.length, dots);
    }
}

void octaveUp(Parse& p, char) {
    p.state.octave = p.state.octave < 6 ? p.state.octave + 1 : 6;
}

void octaveDown(Parse& p, char) {
    p.state.octave = p.state.octave > 0 ? p.state.octave - 1 : 0;
}

// MB and MF: background or foreground; MN, ML and MS: how much of each note sounds.
void setMode(Parse& p, char) {
    char m = p.in.done() ? '\0' : p.in.next();
    switch (m) {
    case 'B':
        p.state.background = true;
        break;
    case 'F':
        p.state.background = false;
        break;
    case 'N':
        p.state.articulation = 7.0 / 8.0;
        break;
    case 'L':
        p.state.articulation = 1.0;
        break;
    case 'S':
        p.state.articulation = 3.0 / 4.0;
        break;
    default:
        p.fail();
    }
}

// The commands of a music string by their letter.
struct Command {
    char letter;
    void (*run)(Parse&, char letter);
};
constexpr Command Commands[] = {
    {'A', playNote},  {'B', playNote},       {'C', playNote}, {'D', playNote},   {'E', playNote},
    {'F', playNote},  {'G', playNote},       {'T', setTempo}, {'O', setOctave},  {'L', setLength},
    {'P', playPause}, {'N', playNoteNumber}, {'>', octaveUp}, {'<', octaveDown}, {'M', setMode},
};

} // namespace

double noteFrequency(int octave, int semitone) {
    // Octave 2, semitone 9 is 2 to the power -0.25 times the base, about 220 Hz. Semitones -1 and
    // 12, from "C-" and "B#", fall into the next octave by the same formula.
    return MiddleC * std::pow(2.0, (octave - 3) + semitone / 12.0);
}

std::vector<MusicNote> parseMusic(std::string_view text, MusicState& state) {
    Parse p{text, Reader(text), state, {}};
    while (!p.in.done()) {
        char c = p.in.next();
        const Command* command = std::find_if(std::begin(Commands), std::end(Commands),
                                              [c](const Command& k) { return k.letter == c; });
        if (command == std::end(Commands)) {
            p.fail();
        }
        command->run(p, c);
    }
    return std::move(p.notes);
}

} // namespace il

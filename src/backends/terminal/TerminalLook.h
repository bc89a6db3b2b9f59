#pragma once

#include <optional>
#include <string>

namespace il {

class TerminalFrame;

// How a cell looks on the terminal: its colours as the terminal numbers them (curses order,
// 0-15; -1 is the terminal's own default) and the attributes that stand in for what the
// terminal cannot show.
struct TerminalLook {
    short fg = -1;
    short bg = -1;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    friend bool operator==(const TerminalLook&, const TerminalLook&) = default;
};

// Changes the terminal's look in a frame with the fewest bytes: nothing when the look wanted
// is the one in force, only the colour that differs when the attributes stay, and a reset
// only when an attribute must go off (the terminal cannot turn them off one by one). The
// terminal description gives the sequences; a terminal without colour sequences, or a run
// with colour not wanted, shows no colour at all.
class LookWriter {
  public:
    // Reads the terminal's colours and attribute sequences (the terminal library must be up).
    explicit LookWriter(bool colourWanted);

    // Colours the terminal shows: 0 (none), 8, 16 or more.
    int colours() const { return colours_; }

    void change(TerminalFrame& frame, const TerminalLook& wanted);
    // The look in force; nullopt when it is not known.
    const std::optional<TerminalLook>& inForce() const { return inForce_; }
    // The terminal's normal look: attributes off, its own default colours.
    void reset(TerminalFrame& frame);
    // The look in force is not known any more (the terminal was someone else's for a while).
    void forget() { inForce_.reset(); }

  private:
    // The sequences of one change of look, gathered so that plain renditions in a row go as
    // one (each takes a few bytes of its own, and a frame may change the look at every cell).
    struct Pieces {
        std::string text;
        bool lastPlain = false;
        void add(const char* capability);
    };
    void addColour(Pieces& pieces, const char* ansi, const char* pc, short colour) const;

    int colours_ = 0;
    // The attribute sequences, looked up once: a frame asks for them at every change of look.
    const char* allOff_ = nullptr;         // sgr0
    const char* bold_ = nullptr;           // bold
    const char* blink_ = nullptr;          // blink
    const char* reverse_ = nullptr;        // rev
    const char* coloursOff_ = nullptr;     // op
    const char* foregroundAnsi_ = nullptr; // setaf, curses order
    const char* backgroundAnsi_ = nullptr; // setab
    const char* foregroundPc_ = nullptr;   // setf, the PC's order, for old terminals
    const char* backgroundPc_ = nullptr;   // setb
    std::optional<TerminalLook> inForce_;
    Pieces pieces_; // the change being gathered, its text kept for the next change
};

} // namespace il

/*
 * Turns a wanted look into terminal sequences by comparing it with the look last sent. The
 * constructor looks the sequences up, change() adds the differences to a frame, and reset() goes
 * back to the plain look. Both record the result in inForce_, so the frames must reach the
 * terminal in the order they were filled.
 */
#include "backends/terminal/TerminalLook.h"

#include <curses.h>

#include "backends/terminal/TerminalFrame.h"

namespace il {

namespace {

// setf and setb number the colours blue-first, as the PC did: red and blue change places.
short pcOrder(short cursesColour) {
    // Bits 0 and 2 trade places and the rest stay: 1 becomes 4, and 3 (binary 011) becomes 6
    // (110).
    short swapped = static_cast<short>((cursesColour & ~5) | ((cursesColour & 1) << 2) |
                                       ((cursesColour & 4) >> 2));
    return swapped;
}

} // namespace

LookWriter::LookWriter(bool colourWanted) {
    allOff_ = capabilityNamed("sgr0");
    bold_ = capabilityNamed("bold");
    blink_ = capabilityNamed("blink");
    reverse_ = capabilityNamed("rev");
    coloursOff_ = capabilityNamed("op");
    foregroundAnsi_ = capabilityNamed("setaf");
    backgroundAnsi_ = capabilityNamed("setab");
    foregroundPc_ = capabilityNamed("setf");
    backgroundPc_ = capabilityNamed("setb");
    // Foreground and background must come from the same family; half a pair leaves colours_ at 0,
    // and change() then sends no colour.
    bool sequences = (foregroundAnsi_ && backgroundAnsi_) || (foregroundPc_ && backgroundPc_);
    int count = tigetnum("colors");
    if (colourWanted && sequences && count > 0) {
        colours_ = count;
    }
}

void LookWriter::addColour(TerminalFrame& frame, const char* ansi, const char* pc,
                           short colour) const {
    if (colour < 0) {
        return;
    }
    if (ansi) {
        frame.addCapability(tiparm(ansi, colour));
    } else if (pc) {
        frame.addCapability(tiparm(pc, pcOrder(colour)));
    }
}

void LookWriter::change(TerminalFrame& frame, const TerminalLook& wanted) {
    if (inForce_ && *inForce_ == wanted) {
        return;
    }
    const bool attributeOff = !inForce_ || (inForce_->bold && !wanted.bold) ||
                              (inForce_->blink && !wanted.blink) ||
                              (inForce_->reverse && !wanted.reverse);
    // Turning attributes off is taken to drop the colours as well, so comparison restarts from the
    // default look. Going from bold 7 on 1 to plain 7 on 1 sends the reset and then both colours
    // again.
    TerminalLook now = attributeOff ? TerminalLook{} : *inForce_;
    if (attributeOff) {
        frame.addCapability(allOff_);
    }
    if (wanted.bold && !now.bold) {
        frame.addCapability(bold_);
    }
    if (wanted.blink && !now.blink) {
        frame.addCapability(blink_);
    }
    if (wanted.reverse && !now.reverse) {
        frame.addCapability(reverse_);
    }
    if (colours_ > 0) {
        if (wanted.fg != now.fg) {
            addColour(frame, foregroundAnsi_, foregroundPc_, wanted.fg);
        }
        if (wanted.bg != now.bg) {
            addColour(frame, backgroundAnsi_, backgroundPc_, wanted.bg);
        }
    }
    inForce_ = wanted;
}

void LookWriter::reset(TerminalFrame& frame) {
    // An unknown look does not count as plain, so after forget() the sequences are sent.
    if (inForce_ && *inForce_ == TerminalLook{}) {
        return;
    }
    frame.addCapability(allOff_);
    if (colours_ > 0) {
        frame.addCapability(coloursOff_);
    }
    inForce_ = TerminalLook{};
}

} // namespace il

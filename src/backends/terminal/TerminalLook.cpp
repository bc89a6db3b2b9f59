/*
 * Works out the bytes that take the terminal from the look it has to the look wanted, and adds
 * them to a frame without writing to the terminal itself. The capabilities are looked up once, in
 * the constructor, so the terminal library must be set up before then. The look in force is
 * remembered between calls; change() compares against it, sends only the differences and then
 * records the new look, so look changes sent by another route would make it wrong.
 */
#include "backends/terminal/TerminalLook.h"

#include <curses.h>

#include <string_view>

#include "backends/terminal/TerminalFrame.h"

namespace il {

namespace {

// setf and setb number the colours blue-first, as the PC did: red and blue change places.
short pcOrder(short cursesColour) {
    // Bits 0 and 2 trade places and the others stay: 1 becomes 4, 6 becomes 3, and 2 stays 2.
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
    // Colours need a foreground and a background sequence of the same family, and a positive
    // count, as tigetnum gives a negative number when there is none.
    bool sequences = (foregroundAnsi_ && backgroundAnsi_) || (foregroundPc_ && backgroundPc_);
    int count = tigetnum("colors");
    if (colourWanted && sequences && count > 0) {
        colours_ = count;
    }
}

namespace {

// A plain select-graphic-rendition sequence, ESC [ parameters m, with no padding in it.
bool isPlainRendition(std::string_view sequence) {
    // At least one parameter is required, so a bare ESC [ m is not merged. Padding such as $<5>
    // fails the character test below.
    if (sequence.size() < 4 || !sequence.starts_with("\x1b[") || !sequence.ends_with('m')) {
        return false;
    }
    return sequence.substr(2, sequence.size() - 3).find_first_not_of("0123456789;") ==
           std::string_view::npos;
}

} // namespace

void LookWriter::Pieces::add(const char* capability) {
    if (!isStringCapability(capability)) {
        return;
    }
    std::string_view piece(capability);
    // Two plain renditions in a row are one: ESC [ 97 m ESC [ 40 m as ESC [ 97 ; 40 m.
    if (lastPlain && isPlainRendition(piece)) {
        // The closing m goes and the new piece brings its own, so lastPlain stays true and a third
        // piece can join too.
        text.pop_back();
        text += ';';
        text.append(piece.substr(2));
        return;
    }
    text.append(piece);
    lastPlain = isPlainRendition(piece);
}

void LookWriter::addColour(Pieces& pieces, const char* ansi, const char* pc, short colour) const {
    if (colour < 0) {
        return;
    }
    if (ansi) {
        pieces.add(tiparm(ansi, colour));
    } else if (pc) {
        pieces.add(tiparm(pc, pcOrder(colour)));
    }
}

void LookWriter::change(TerminalFrame& frame, const TerminalLook& wanted) {
    if (inForce_ && *inForce_ == wanted) {
        return;
    }
    // Attributes are only ever dropped all together, with sgr0. After that, or when the look is
    // unknown, the comparison starts from the default look, so attributes still wanted are sent
    // again: from bold and reverse to reverse alone is sgr0, then rev.
    const bool attributeOff = !inForce_ || (inForce_->bold && !wanted.bold) ||
                              (inForce_->blink && !wanted.blink) ||
                              (inForce_->reverse && !wanted.reverse);
    TerminalLook now = attributeOff ? TerminalLook{} : *inForce_;
    Pieces& pieces = pieces_;
    pieces.text.clear();
    pieces.lastPlain = false;
    if (attributeOff) {
        pieces.add(allOff_);
    }
    if (wanted.bold && !now.bold) {
        pieces.add(bold_);
    }
    if (wanted.blink && !now.blink) {
        pieces.add(blink_);
    }
    if (wanted.reverse && !now.reverse) {
        pieces.add(reverse_);
    }
    if (colours_ > 0) {
        if (wanted.fg != now.fg) {
            addColour(pieces, foregroundAnsi_, foregroundPc_, wanted.fg);
        }
        if (wanted.bg != now.bg) {
            addColour(pieces, backgroundAnsi_, backgroundPc_, wanted.bg);
        }
    }
    frame.addCapability(pieces.text.c_str());
    inForce_ = wanted;
}

// An unknown look is always reset; a second reset in a row adds nothing.
void LookWriter::reset(TerminalFrame& frame) {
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

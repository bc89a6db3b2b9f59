#pragma once

#include <cstdint>

namespace il {

// The 16 colours of the PC text screen, by their numbers.
enum class Colour : std::uint8_t {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    White,
    Gray,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    Yellow,
    BrightWhite,
};

// A foreground: a colour that may blink (the old screen's colour numbers 16 to 31).
struct Ink {
    Colour colour = Colour::White;
    bool blink = false;

    constexpr Ink() = default;
    constexpr Ink(Colour c, bool blinks = false)
        : colour(c), blink(blinks) {} // NOLINT: a plain colour is an ink
    friend constexpr bool operator==(Ink, Ink) = default;
};

// The colours of one role on a screen (a title, a menu line, a message, a highlight): a
// foreground on a background. Each program names its roles in one table of these, so that
// its look is written once and a second scheme (colour or monochrome) is a second table.
struct ColourPair {
    Ink foreground;
    Colour background;
    friend constexpr bool operator==(ColourPair, ColourPair) = default;
};

constexpr Ink blinking(Colour c) {
    return Ink{c, true};
}

constexpr int colourNumber(Colour c) {
    return static_cast<int>(c);
}
// 0-15, plus 16 when it blinks.
constexpr int colourNumber(Ink ink) {
    return static_cast<int>(ink.colour) + (ink.blink ? 16 : 0);
}
// An old colour number (0-31) as an ink; higher bits are dropped as the old screen did.
constexpr Ink inkFromNumber(int number) {
    return Ink{static_cast<Colour>(number & 15), (number & 16) != 0};
}
constexpr Colour colourFromNumber(int number) {
    return static_cast<Colour>(number & 15);
}

} // namespace il

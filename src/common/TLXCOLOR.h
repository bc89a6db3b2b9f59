#pragma once

namespace il {

// The colour numbers the game programs use by name (16 + a colour blinks). No name stands
// for 3 (cyan).
struct TlxColours {
    int Black = 0;
    int Blue = 1;
    int Green = 2;
    int Red = 4;
    int Magenta = 5;
    int Brown = 6;
    int White = 7;
    int Gray = 8;
    int LightBlue = 9;
    int LightGreen = 10;
    int LightCyan = 11;
    int LightRed = 12;
    int LightMagenta = 13;
    int Yellow = 14;
    int BrightWhite = 15;
    int BlinkingBlue = 17;
    int BlinkingRed = 20;
    int BlinkingWhite = 23;
    int BlinkingLightRed = 28;
    int BlinkingYellow = 30;
    int BlinkingBrightWhite = 31;
};

constexpr TlxColours TLXCOLOR() {
    return {};
}

} // namespace il

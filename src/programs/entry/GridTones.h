#pragma once

#include <array>
#include <span>

namespace il {
class Sound;
}

namespace il::entry {

// One tone: frequency in hertz (0 is a silent tick), duration in clock ticks.
struct Tone {
    double frequency;
    double ticks;
};

// Sounds the tones one after another.
void playTones(Sound& sound, std::span<const Tone> tones);

// A series of tones in which each tone of frequency f lasts f / 1000 ticks.
template <std::size_t N> constexpr std::array<Tone, N> toneSeries(const double (&frequencies)[N]) {
    std::array<Tone, N> series{};
    for (std::size_t i = 0; i < N; ++i) {
        series[i] = {frequencies[i], frequencies[i] / 1000};
    }
    return series;
}

// The series and tones both grids share.
inline constexpr auto RisingSeries = toneSeries({600, 675, 750, 825, 900, 975});
inline constexpr auto FallingRowEdgeSeries = toneSeries({840, 765, 690, 615, 540, 465});
inline constexpr std::array<Tone, 3> MeaninglessExtendedKeyTones = {{{110, 2}, {0, 1}, {100, 2}}};
inline constexpr std::array<Tone, 3> RefusedPageDownTones = {{{555, 2}, {111, 1}, {733, 1}}};

} // namespace il::entry

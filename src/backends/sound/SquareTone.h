#pragma once

#include <cstdint>
#include <span>

namespace il {

// One tone as 16-bit samples: a square wave whose first and last milliseconds are ramped, so
// that notes start and stop without a click. Frequency 0 is silence.
class SquareTone {
  public:
    static constexpr std::int16_t Amplitude = 8000;

    SquareTone(int sampleRate, double frequency, std::int64_t samples);

    std::int64_t remaining() const { return total_ - position_; }
    bool finished() const { return position_ >= total_; }

    // Writes the next samples into `out` (as many as fit or remain); returns how many.
    std::size_t render(std::span<std::int16_t> out);
    // Passes over up to `samples` samples without rendering them; returns how many.
    std::int64_t skip(std::int64_t samples);

  private:
    double envelope(std::int64_t i) const;

    double cyclesPerSample_;
    std::int64_t total_;
    std::int64_t ramp_;
    std::int64_t position_ = 0;
};

// Samples of `seconds` at `sampleRate`, rounded to the nearest sample.
std::int64_t samplesFor(double seconds, int sampleRate);

} // namespace il

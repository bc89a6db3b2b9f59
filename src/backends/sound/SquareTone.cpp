/*
 * Renders one tone piece by piece. A single position counts the samples rendered or skipped, and
 * both pitch phase and loudness are worked out from it, so a tone split over several buffers joins
 * up without a jump.
 */
#include "backends/sound/SquareTone.h"

#include <algorithm>
#include <cmath>

namespace il {

namespace {
constexpr double RampSeconds = 0.002;
} // namespace

std::int64_t samplesFor(double seconds, int sampleRate) {
    return seconds > 0 ? std::llround(seconds * sampleRate) : 0;
}

// The ramp is at most a quarter of the tone: at 44100 samples a second it is 88 samples, but a
// tone of 100 samples gets 25.
SquareTone::SquareTone(int sampleRate, double frequency, std::int64_t samples)
    // A square above half the sample rate would only alias into some other pitch: it is
    // rendered as silence.
    : cyclesPerSample_(frequency > 0 && frequency < sampleRate / 2.0 ? frequency / sampleRate : 0),
      total_(std::max<std::int64_t>(samples, 0)),
      ramp_(std::min(samplesFor(RampSeconds, sampleRate), total_ / 4)) {}

double SquareTone::envelope(std::int64_t i) const {
    if (ramp_ <= 0) {
        return 1;
    }
    // Distance to the nearer end, so the first and last samples are 0 and the ramps mirror each
    // other.
    std::int64_t edge = std::min(i, total_ - 1 - i);
    return edge >= ramp_ ? 1 : static_cast<double>(edge) / static_cast<double>(ramp_);
}

std::size_t SquareTone::render(std::span<std::int16_t> out) {
    std::size_t n = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(out.size()), remaining()));
    for (std::size_t k = 0; k < n; ++k) {
        std::int64_t i = position_ + static_cast<std::int64_t>(k);
        double value = 0;
        if (cyclesPerSample_ > 0) {
            double phase = static_cast<double>(i) * cyclesPerSample_;
            phase -= std::floor(phase);
            value = (phase < 0.5 ? 1.0 : -1.0) * envelope(i) * Amplitude;
        }
        out[k] = static_cast<std::int16_t>(std::lround(value));
    }
    position_ += static_cast<std::int64_t>(n);
    return n;
}

std::int64_t SquareTone::skip(std::int64_t samples) {
    std::int64_t n = std::clamp<std::int64_t>(samples, 0, remaining());
    position_ += n;
    return n;
}

} // namespace il

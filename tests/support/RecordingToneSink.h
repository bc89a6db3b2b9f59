#pragma once

#include <vector>

#include "services/ToneSink.h"

namespace il {

// Test sink: keeps every tone for the test to read, and counts the beep calls.
class RecordingToneSink final : public ToneSink {
  public:
    struct Tone {
        double start;
        double frequency;
        double seconds;
    };
    void play(double start, double frequency, double seconds) override {
        tones.push_back({start, frequency, seconds});
    }
    void beeped() override { ++beeps; }
    std::vector<Tone> tones;
    int beeps = 0;
};

} // namespace il

#pragma once

#include <cstdint>

#include "backends/sound/ToneQueue.h"
#include "services/ToneSink.h"

namespace il {

// Plays the tones on the default audio output. The stream's callback thread renders the
// queued tones; play() and stop() only hand them over through a lock-free queue, so the
// callback never waits on the program. Without a usable device the sink stays silent.
class PortAudioToneSink final : public ToneSink {
  public:
    static constexpr int SampleRate = 44100;
    // Silence kept between two tones while sound is still buffered; a longer wait means the
    // program was idle, and the device was silent meanwhile anyway.
    static constexpr double LongestGapSeconds = 3;

    PortAudioToneSink();
    ~PortAudioToneSink() override;
    PortAudioToneSink(const PortAudioToneSink&) = delete;
    PortAudioToneSink& operator=(const PortAudioToneSink&) = delete;

    // False when no output could be opened: every tone is then dropped.
    bool hasDevice() const { return stream_ != nullptr; }

    void play(double start, double frequency, double seconds) override;
    void stop(double at) noexcept override;

    // Called on the audio thread: fills `frames` samples.
    void render(std::int16_t* out, std::size_t frames);

  private:
    void* stream_ = nullptr;
    bool initialised_ = false;
    ToneQueue queue_{SampleRate};
    double end_ = 0; // time-line end of the last tone handed in (program side only)
};

} // namespace il

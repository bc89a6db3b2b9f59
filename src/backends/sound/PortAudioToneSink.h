#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "backends/sound/AudioStream.h"
#include "backends/sound/ToneQueue.h"
#include "services/ToneSink.h"

namespace il {

class Clock;

// Plays the tones on the default audio output (PortAudio, through the audio module). The
// device is opened only once output is allowed (the first screen is up) and a tone needs it,
// on a thread of its own, so that neither the first screen nor a run without a tone waits
// for the sound libraries. A tone played before the device runs is queued and sounds from
// where its time has got to once it does; a tone timed while the device is opening waits for
// it (awaitOutput). The stream's callback thread renders the queued tones; play() and stop()
// only hand them over through a lock-free queue, so the callback never waits on the program.
// Without a usable device the sink stays silent.
class PortAudioToneSink final : public ToneSink {
  public:
    static constexpr int SampleRate = 44100;
    // Silence kept between two tones while sound is still buffered; a longer wait means the
    // program was idle, and the device was silent meanwhile anyway.
    static constexpr double LongestGapSeconds = 3;

    // `clock` is the time line the tones are given on.
    explicit PortAudioToneSink(const Clock& clock, OpenAudioStream open = openDeviceStream);
    ~PortAudioToneSink() override;
    PortAudioToneSink(const PortAudioToneSink&) = delete;
    PortAudioToneSink& operator=(const PortAudioToneSink&) = delete;

    // The device plays (after awaitOutput(); false before a tone needed it, or without one).
    bool hasDevice() const { return running_.load(std::memory_order_acquire); }

    void play(double start, double frequency, double seconds) override;
    void stop(double at) noexcept override;
    void outputAllowed(bool allowed) override;
    void awaitOutput() override;

    // Called on the audio thread: fills `frames` samples.
    void render(std::int16_t* out, std::size_t frames);

  private:
    void startOpening();
    void openDevice(); // on the opening thread

    const Clock& clock_;
    OpenAudioStream open_;
    ToneQueue queue_{SampleRate};
    double end_ = 0;       // time-line end of the last tone handed in (program side only)
    bool allowed_ = false; // program side
    bool needed_ = false;  // a tone has been played (program side)
    bool opening_ = false; // the opening thread has been started (program side)
    std::thread opener_;
    std::unique_ptr<AudioStream> stream_; // set by the opening thread; read after joining it
    std::atomic<bool> running_{false};
    std::atomic<bool> failed_{false}; // no device: tones are dropped
    // Between the program and the opening thread: where on the time line the tones waiting
    // for the device begin (NaN when none waits).
    std::mutex waitingLock_;
    double waitingSince_ = std::numeric_limits<double>::quiet_NaN();
};

} // namespace il

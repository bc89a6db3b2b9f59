#include "backends/sound/PortAudioToneSink.h"

#include <fcntl.h>
#include <portaudio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "backends/UniqueFd.h"

namespace il {

namespace {

// The audio libraries report device probing on stderr, and the sink may be set up before the
// terminal session has moved stderr aside: fd 2 points at /dev/null while this lives.
class StderrMuted {
  public:
    StderrMuted() {
        UniqueFd null(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (!null) {
            return;
        }
        std::fflush(stderr);
        saved_.reset(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
        if (saved_) {
            ::dup2(null.get(), STDERR_FILENO);
        }
    }
    ~StderrMuted() {
        if (saved_) {
            std::fflush(stderr);
            ::dup2(saved_.get(), STDERR_FILENO);
        }
    }
    StderrMuted(const StderrMuted&) = delete;
    StderrMuted& operator=(const StderrMuted&) = delete;

  private:
    UniqueFd saved_;
};

int streamCallback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                   PaStreamCallbackFlags, void* sink) {
    static_cast<PortAudioToneSink*>(sink)->render(static_cast<std::int16_t*>(output), frames);
    return paContinue;
}

} // namespace

PortAudioToneSink::PortAudioToneSink() {
    StderrMuted muted;
    if (Pa_Initialize() != paNoError) {
        return;
    }
    initialised_ = true;
    PaStream* stream = nullptr;
    if (Pa_OpenDefaultStream(&stream, 0, 1, paInt16, SampleRate, paFramesPerBufferUnspecified,
                             streamCallback, this) != paNoError) {
        return;
    }
    if (Pa_StartStream(stream) != paNoError) {
        Pa_CloseStream(stream);
        return;
    }
    stream_ = stream;
}

PortAudioToneSink::~PortAudioToneSink() {
    StderrMuted muted;
    if (stream_) {
        PaStream* stream = stream_;
        Pa_AbortStream(stream);
        Pa_CloseStream(stream);
    }
    if (initialised_) {
        Pa_Terminate();
    }
}

void PortAudioToneSink::play(double start, double frequency, double seconds) {
    if (!stream_) {
        return;
    }
    // A gap between two tones while sound is still queued is kept as silence, up to a limit.
    double gap = start - end_;
    if (gap > 0 && queue_.unfinished() > 0) {
        queue_.push(0, samplesFor(std::min(gap, LongestGapSeconds), SampleRate));
    }
    queue_.push(frequency, samplesFor(seconds, SampleRate));
    end_ = start + seconds;
}

void PortAudioToneSink::stop(double at) noexcept {
    queue_.clear();
    end_ = at;
}

void PortAudioToneSink::render(std::int16_t* out, std::size_t frames) {
    queue_.render(std::span<std::int16_t>(out, frames));
}

} // namespace il

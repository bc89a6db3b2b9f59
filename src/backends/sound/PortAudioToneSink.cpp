#include "backends/sound/PortAudioToneSink.h"

#include <fcntl.h>
#include <portaudio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <span>

namespace il {

namespace {

// The audio libraries report device probing on stderr, and the sink may be set up before the
// terminal session has moved stderr aside: fd 2 points at /dev/null while this lives.
class StderrMuted {
  public:
    StderrMuted() {
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) {
            return;
        }
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ >= 0) {
            ::dup2(null, STDERR_FILENO);
        }
        ::close(null);
    }
    ~StderrMuted() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    StderrMuted(const StderrMuted&) = delete;
    StderrMuted& operator=(const StderrMuted&) = delete;

  private:
    int saved_ = -1;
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
        auto* stream = static_cast<PaStream*>(stream_);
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
    std::lock_guard lock(mutex_);
    double gap = start - end_;
    if (gap > 0 && !queue_.empty()) {
        queue_.emplace_back(SampleRate, 0,
                            samplesFor(std::min(gap, LongestGapSeconds), SampleRate));
    }
    queue_.emplace_back(SampleRate, frequency, samplesFor(seconds, SampleRate));
    end_ = start + seconds;
}

void PortAudioToneSink::stop(double at) {
    std::lock_guard lock(mutex_);
    queue_.clear();
    end_ = at;
}

void PortAudioToneSink::render(std::int16_t* out, std::size_t frames) {
    std::span<std::int16_t> rest(out, frames);
    {
        std::lock_guard lock(mutex_);
        while (!rest.empty() && !queue_.empty()) {
            rest = rest.subspan(queue_.front().render(rest));
            if (queue_.front().finished()) {
                queue_.pop_front();
            }
        }
    }
    std::fill(rest.begin(), rest.end(), std::int16_t{0});
}

} // namespace il

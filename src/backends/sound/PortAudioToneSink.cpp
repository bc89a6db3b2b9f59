#include "backends/sound/PortAudioToneSink.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "backends/sound/SquareTone.h"
#include "services/Clock.h"

namespace il {

namespace {

void renderInto(void* sink, std::int16_t* out, unsigned long frames) {
    static_cast<PortAudioToneSink*>(sink)->render(out, frames);
}

} // namespace

PortAudioToneSink::PortAudioToneSink(const Clock& clock, OpenAudioStream open)
    : clock_(clock), open_(std::move(open)) {}

PortAudioToneSink::~PortAudioToneSink() {
    outputAllowed(false);
    stream_.reset(); // stops the callbacks before the queue goes
}

void PortAudioToneSink::outputAllowed(bool allowed) {
    allowed_ = allowed;
    if (allowed && needed_) {
        startOpening();
    }
    if (!allowed && opener_.joinable()) {
        opener_.join();
    }
}

void PortAudioToneSink::awaitOutput() {
    if (!allowed_) {
        return; // the tone waits in the queue until the device may open
    }
    needed_ = true;
    startOpening();
    if (opener_.joinable()) {
        opener_.join();
    }
}

void PortAudioToneSink::startOpening() {
    if (opening_ || failed_.load(std::memory_order_acquire)) {
        return;
    }
    opening_ = true;
    opener_ = std::thread([this] { openDevice(); });
}

void PortAudioToneSink::openDevice() {
    std::unique_ptr<AudioStream> stream = open_(SampleRate, renderInto, this);
    if (!stream) {
        failed_.store(true, std::memory_order_release);
        return;
    }
    std::lock_guard<std::mutex> lock(waitingLock_);
    // What should have sounded while the device was opening is passed over, so that the
    // device plays each tone at its time on the time line.
    if (!std::isnan(waitingSince_)) {
        double late = clock_.now() - waitingSince_;
        if (late > 0) {
            queue_.skipAhead(samplesFor(late, SampleRate));
        }
        waitingSince_ = std::numeric_limits<double>::quiet_NaN();
    }
    if (!stream->start()) {
        failed_.store(true, std::memory_order_release);
        return;
    }
    running_.store(true, std::memory_order_release);
    stream_ = std::move(stream);
}

void PortAudioToneSink::play(double start, double frequency, double seconds) {
    if (failed_.load(std::memory_order_acquire)) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(waitingLock_);
        if (!running_.load(std::memory_order_acquire) && std::isnan(waitingSince_)) {
            waitingSince_ = start;
        }
        // A gap between two tones while sound is still queued is kept as silence, up to a
        // limit.
        double gap = start - end_;
        if (gap > 0 && queue_.unfinished() > 0) {
            queue_.push(0, samplesFor(std::min(gap, LongestGapSeconds), SampleRate));
        }
        queue_.push(frequency, samplesFor(seconds, SampleRate));
    }
    end_ = start + seconds;
    needed_ = true;
    if (allowed_) {
        startOpening();
    }
}

void PortAudioToneSink::stop(double at) noexcept {
    {
        std::lock_guard<std::mutex> lock(waitingLock_);
        queue_.clear();
        waitingSince_ = std::numeric_limits<double>::quiet_NaN();
    }
    end_ = at;
}

void PortAudioToneSink::render(std::int16_t* out, std::size_t frames) {
    queue_.render(std::span<std::int16_t>(out, frames));
}

} // namespace il

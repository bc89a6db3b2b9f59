#include "services/Sound.h"

#include <algorithm>

#include "services/Clock.h"
#include "services/ToneSink.h"

namespace il {

namespace {
constexpr double BeepFrequency = 800;
constexpr double BeepSeconds = 0.25;
} // namespace

Sound::Sound(Clock& clock, Events& events, ToneSink& sink)
    : clock_(clock), events_(events), sink_(sink) {
    events_.attach(*this);
}

Sound::~Sound() {
    events_.detach(*this);
}

void Sound::drain() const {
    double now = clock_.now();
    while (!queue_.empty() && queue_.front().end <= now) {
        queue_.pop_front();
    }
}

int Sound::queuedNotes() const {
    drain();
    return static_cast<int>(queue_.size());
}

void Sound::enqueue(double frequency, double seconds, double soundingSeconds) {
    sink_.awaitOutput(); // before the time is read: the tone is timed from when it can sound
    double start = std::max(timelineEnd_, clock_.now());
    if (frequency <= 0) {
        // A silent tick or a pause is silence for its whole length.
        soundingSeconds = 0;
    }
    if (soundingSeconds > 0) {
        sink_.play(start, frequency, soundingSeconds);
    }
    if (seconds > soundingSeconds) {
        sink_.play(start + soundingSeconds, 0, seconds - soundingSeconds);
    }
    timelineEnd_ = start + seconds;
    queue_.push_back({timelineEnd_});
    drain();
    lastCount_ = std::max(lastCount_, static_cast<int>(queue_.size()));
}

void Sound::waitForQueue() {
    // Foreground: the call returns once everything queued has sounded, as the old run-time did.
    if (timelineEnd_ > clock_.now()) {
        events_.beforeWait();
        clock_.sleepUntil(timelineEnd_);
    }
    drain();
}

void Sound::beep() {
    events_.check();
    sink_.beeped();
    enqueue(BeepFrequency, BeepSeconds, BeepSeconds);
    waitForQueue();
}

void Sound::sound(double frequency, double ticks) {
    events_.check();
    double seconds = ticks / TicksPerSecond;
    enqueue(frequency, seconds, seconds);
    if (!music_.background) {
        waitForQueue();
    }
}

void Sound::play(std::string_view music) {
    events_.check();
    for (const MusicNote& n : parseMusic(music, music_)) {
        enqueue(n.frequency, n.seconds, n.soundingSeconds);
    }
    if (!music_.background) {
        waitForQueue();
    }
}

void Sound::onLowQueue(int threshold, std::function<void()> handler) {
    threshold_ = threshold;
    lowQueueHandler_ = std::move(handler);
}

void Sound::enableLowQueue() {
    lowQueueEnabled_ = true;
    lastCount_ = queuedNotes();
}

void Sound::disableLowQueue() {
    lowQueueEnabled_ = false;
}

void Sound::checkEvents() {
    if (!lowQueueEnabled_ || !lowQueueHandler_) {
        return;
    }
    int count = queuedNotes();
    // The handler runs when the queue falls below the threshold, once per fall.
    if (count < threshold_ && lastCount_ >= threshold_) {
        lastCount_ = count;
        auto handler = lowQueueHandler_;
        handler();
        lastCount_ = queuedNotes();
        return;
    }
    lastCount_ = count;
}

std::optional<double> Sound::dueAt() const {
    if (!lowQueueEnabled_ || !lowQueueHandler_ || threshold_ < 1) {
        return std::nullopt;
    }
    drain();
    auto count = static_cast<int>(queue_.size());
    if (count < threshold_) {
        // Below already: due now if no check has seen the fall yet, else it has had its turn.
        return lastCount_ >= threshold_ ? std::optional<double>(clock_.now()) : std::nullopt;
    }
    // Fewer than `threshold_` notes remain once the one `threshold_` from the end has ended.
    return queue_[static_cast<std::size_t>(count - threshold_)].end;
}

void Sound::reset() noexcept {
    double now = clock_.now();
    if (timelineEnd_ > now) {
        try {
            sink_.stop(now);
        } catch (...) {
            // The sink broke its promise not to throw; the sound is left to play out.
        }
    }
    queue_.clear();
    timelineEnd_ = now;
    music_ = MusicState{};
    lowQueueEnabled_ = false;
    lowQueueHandler_ = nullptr;
    lastCount_ = 0;
}

} // namespace il

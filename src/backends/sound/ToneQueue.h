#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

#include "backends/sound/SquareTone.h"

namespace il {

// The tones on their way from the program to the audio thread: a fixed ring that one thread
// (the program) fills and one thread (the audio callback) drains. Only atomics pass between
// them, so the callback never waits for a lock, never allocates and never blocks.
class ToneQueue {
  public:
    static constexpr std::size_t Capacity = 1024;

    explicit ToneQueue(int sampleRate) : sampleRate_(sampleRate) {}
    ToneQueue(const ToneQueue&) = delete;
    ToneQueue& operator=(const ToneQueue&) = delete;

    // Program side. Queues a tone of `samples` samples (frequency 0 is silence); false, and the
    // tone is dropped, when the ring is full.
    bool push(double frequency, std::int64_t samples);
    // Program side. Everything queued so far, and what is sounding, is dropped.
    void clear();
    // Program side. Tones queued and not yet finished (or dropped) by the audio side.
    std::size_t unfinished() const;
    // Any side. The next render passes over the first `samples` samples of what is queued
    // now, as if they had sounded: for tones whose time began before the audio device was
    // running. A clear() before that render cancels it.
    void skipAhead(std::int64_t samples);

    // Audio side. Fills `out` with the queued tones, one after another, and silence after them.
    void render(std::span<std::int16_t> out);

  private:
    struct Entry {
        double frequency = 0;
        std::int64_t samples = 0;
        std::uint64_t generation = 0; // the clear() count it was queued after
    };

    const int sampleRate_;
    std::array<Entry, Capacity> ring_{};
    std::atomic<std::uint64_t> head_{0};           // next entry to take; written by the audio side
    std::atomic<std::uint64_t> tail_{0};           // next entry to fill; written by the program
    std::atomic<std::uint64_t> generation_{0};     // clear() count; written by the program
    std::atomic<std::uint64_t> done_{0};           // entries finished or dropped; the audio side
    std::atomic<std::int64_t> skip_{0};            // samples to pass over, set by skipAhead
    std::atomic<std::uint64_t> skipGeneration_{0}; // the clear() count the skip is for
    // Audio side only.
    std::optional<SquareTone> sounding_;
    std::uint64_t soundingGeneration_ = 0;
};

} // namespace il

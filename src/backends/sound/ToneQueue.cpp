/*
 * Hands tones from the program to the audio callback through a ring whose counters only grow.
 * push() shows an entry by advancing tail_; render() frees its slot through head_ and counts it in
 * done_ once it is finished or dropped. clear() removes nothing itself: it raises the generation,
 * and render() drops what carries an older one.
 */
#include "backends/sound/ToneQueue.h"

#include <algorithm>

namespace il {

bool ToneQueue::push(double frequency, std::int64_t samples) {
    std::uint64_t tail = tail_.load(std::memory_order_relaxed);
    // With tail 1030 and head 6 the ring is full: slot 1030 % 1024 = 6 is still unread.
    if (tail - head_.load(std::memory_order_acquire) >= Capacity) {
        return false;
    }
    ring_[tail % Capacity] = {frequency, samples, generation_.load(std::memory_order_relaxed)};
    tail_.store(tail + 1, std::memory_order_release); // the entry is complete before it shows
    return true;
}

void ToneQueue::clear() {
    generation_.fetch_add(1, std::memory_order_release);
}

std::size_t ToneQueue::unfinished() const {
    return tail_.load(std::memory_order_acquire) - done_.load(std::memory_order_acquire);
}

void ToneQueue::skipAhead(std::int64_t samples) {
    // Stored before skip_, whose release makes the generation visible to the render that takes the
    // skip.
    skipGeneration_.store(generation_.load(std::memory_order_acquire), std::memory_order_relaxed);
    skip_.store(samples, std::memory_order_release);
}

void ToneQueue::render(std::span<std::int16_t> out) {
    std::uint64_t generation = generation_.load(std::memory_order_acquire);
    std::int64_t skip = skip_.exchange(0, std::memory_order_acquire);
    if (skipGeneration_.load(std::memory_order_relaxed) != generation) {
        skip = 0; // what it was for has been cleared away
    }
    std::span<std::int16_t> rest = out;
    while (!rest.empty()) {
        if (sounding_ && soundingGeneration_ < generation) {
            sounding_.reset(); // cut off by a clear()
            done_.fetch_add(1, std::memory_order_release);
        }
        if (!sounding_) {
            std::uint64_t head = head_.load(std::memory_order_relaxed);
            if (head == tail_.load(std::memory_order_acquire)) {
                break;
            }
            // Copied out before head_ moves, since push() may then overwrite the slot.
            Entry next = ring_[head % Capacity];
            head_.store(head + 1, std::memory_order_release); // the slot may be filled again
            if (next.generation < generation) {
                done_.fetch_add(1, std::memory_order_release);
                continue; // queued before a clear()
            }
            // Queued after a clear() that came while this render ran: that clear holds now.
            generation = next.generation;
            sounding_.emplace(sampleRate_, next.frequency, next.samples);
            soundingGeneration_ = next.generation;
        }
        if (skip > 0) {
            // A skip can span tones: 500 over a tone of 300 finishes it and takes 200 from the
            // next.
            skip -= sounding_->skip(skip);
        } else {
            rest = rest.subspan(sounding_->render(rest));
        }
        if (sounding_->finished()) {
            sounding_.reset();
            done_.fetch_add(1, std::memory_order_release);
        }
    }
    std::fill(rest.begin(), rest.end(), std::int16_t{0});
}

} // namespace il

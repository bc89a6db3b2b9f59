#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "backends/sound/ToneQueue.h"

namespace il {
namespace {

constexpr int Rate = 1000;

std::vector<std::int16_t> rendered(ToneQueue& q, std::size_t frames) {
    std::vector<std::int16_t> out(frames, 1234);
    q.render(out);
    return out;
}

// Tones of up to three samples have no ramp: every sample of a sounding one is loud.
std::size_t loudSamples(const std::vector<std::int16_t>& samples) {
    std::size_t n = 0;
    for (std::int16_t s : samples) {
        n += s != 0 ? 1 : 0;
    }
    return n;
}

TEST(ToneQueue, TonesSoundOneAfterAnotherWithSilenceAfterThem) {
    ToneQueue q(Rate);
    ASSERT_TRUE(q.push(100, 3));
    ASSERT_TRUE(q.push(0, 2));
    ASSERT_TRUE(q.push(100, 3));
    EXPECT_EQ(q.unfinished(), 3u);
    std::vector<std::int16_t> out = rendered(q, 10);
    EXPECT_EQ(out, (std::vector<std::int16_t>{8000, 8000, 8000, 0, 0, 8000, 8000, 8000, 0, 0}));
    EXPECT_EQ(q.unfinished(), 0u);
}

TEST(ToneQueue, ATonePartlyRenderedGoesOnInTheNextBlock) {
    ToneQueue q(Rate);
    q.push(100, 3);
    EXPECT_EQ(loudSamples(rendered(q, 2)), 2u);
    EXPECT_EQ(q.unfinished(), 1u);
    EXPECT_EQ(loudSamples(rendered(q, 2)), 1u);
    EXPECT_EQ(q.unfinished(), 0u);
}

TEST(ToneQueue, ClearCutsWhatIsSoundingAndQueuedButNotWhatComesAfter) {
    ToneQueue q(Rate);
    q.push(100, 3);
    q.push(100, 3);
    rendered(q, 1); // the first tone is sounding
    q.clear();
    q.push(100, 2);
    std::vector<std::int16_t> out = rendered(q, 4);
    EXPECT_EQ(out, (std::vector<std::int16_t>{8000, 8000, 0, 0}));
    EXPECT_EQ(q.unfinished(), 0u);
}

TEST(ToneQueue, AFullRingDropsTheToneInsteadOfWaiting) {
    ToneQueue q(Rate);
    for (std::size_t i = 0; i < ToneQueue::Capacity; ++i) {
        ASSERT_TRUE(q.push(100, 1)) << i;
    }
    EXPECT_FALSE(q.push(100, 1));
    rendered(q, 1);
    EXPECT_TRUE(q.push(100, 1)); // one slot is free again
}

// The program's thread and the audio thread at once: every sample queued is rendered exactly
// once, in whatever blocks the audio side asks for, while the ring fills and empties.
TEST(ToneQueue, OneThreadFillsWhileAnotherRenders) {
    ToneQueue q(Rate);
    constexpr int Tones = 20000;
    auto samplesOf = [](int i) { return static_cast<std::int64_t>(1 + i % 3); };
    std::size_t expected = 0;
    for (int i = 0; i < Tones; ++i) {
        expected += static_cast<std::size_t>(samplesOf(i));
    }
    std::thread program([&] {
        for (int i = 0; i < Tones; ++i) {
            while (!q.push(100, samplesOf(i))) {
                std::this_thread::yield();
            }
        }
    });
    std::size_t heard = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (heard < expected && std::chrono::steady_clock::now() < deadline) {
        heard += loudSamples(rendered(q, 64));
    }
    program.join();
    heard += loudSamples(rendered(q, 64)); // nothing more may come
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(q.unfinished(), 0u);
}

} // namespace
} // namespace il

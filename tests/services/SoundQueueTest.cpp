#include <gtest/gtest.h>

#include <vector>

#include "services/Clock.h"
#include "services/Events.h"
#include "services/Sound.h"
#include "services/ToneSink.h"
#include "support/FakeClock.h"

namespace il {
namespace {

// Keeps the tones and the cut-offs the sound service hands down.
class TapeSink final : public ToneSink {
  public:
    struct Tone {
        double start;
        double frequency;
        double seconds;
    };
    void play(double start, double frequency, double seconds) override {
        tones.push_back({start, frequency, seconds});
    }
    void stop(double at) override { stops.push_back(at); }

    std::vector<Tone> tones;
    std::vector<double> stops;
};

class SoundQueue : public ::testing::Test {
  protected:
    FakeClock clock;
    Events events;
    TapeSink sink;
    Sound sound{clock, events, sink};
};

TEST_F(SoundQueue, ForegroundSoundReturnsOnceItHasSounded) {
    sound.sound(440, 18.2);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
    EXPECT_EQ(sound.queuedNotes(), 0);

    sound.play("o3 c4 d8");
    EXPECT_DOUBLE_EQ(clock.now(), 1.75);
    // Each note sounds for 7/8 of its length and is silent for the rest, one after another.
    ASSERT_EQ(sink.tones.size(), 5u);
    EXPECT_DOUBLE_EQ(sink.tones[1].start, 1.0);
    EXPECT_NEAR(sink.tones[1].frequency, 261.63, 0.01);
    EXPECT_DOUBLE_EQ(sink.tones[1].seconds, 0.4375);
    EXPECT_DOUBLE_EQ(sink.tones[2].start, 1.4375);
    EXPECT_EQ(sink.tones[2].frequency, 0);
    EXPECT_DOUBLE_EQ(sink.tones[3].start, 1.5);
}

TEST_F(SoundQueue, ASilentTickTakesItsTimeAsSilence) {
    sound.sound(0, 9.1);
    sound.sound(880, 1.82);
    EXPECT_DOUBLE_EQ(clock.now(), 0.6);
    ASSERT_EQ(sink.tones.size(), 2u);
    EXPECT_EQ(sink.tones[0].frequency, 0);
    EXPECT_DOUBLE_EQ(sink.tones[0].seconds, 0.5);
    EXPECT_DOUBLE_EQ(sink.tones[1].start, 0.5);
}

TEST_F(SoundQueue, BackgroundQueuesWithoutWaitingAndDrainsWithTheClock) {
    sound.play("mb c4 d4 p4 e4");
    EXPECT_EQ(clock.now(), 0);
    EXPECT_EQ(sound.queuedNotes(), 4);
    clock.advance(0.6);
    EXPECT_EQ(sound.queuedNotes(), 3);
    clock.advance(0.9);
    EXPECT_EQ(sound.queuedNotes(), 1);
    clock.advance(0.5);
    EXPECT_EQ(sound.queuedNotes(), 0);

    // A later note starts when it is played, not where the old queue ended.
    clock.advance(1.0);
    sound.play("c8");
    EXPECT_DOUBLE_EQ(sink.tones.back().start, 3.0 + 0.25 * 7 / 8);
    EXPECT_EQ(clock.now(), 3.0);
}

TEST_F(SoundQueue, ABeepWaitsBehindTheBackgroundQueue) {
    sound.play("mb c4 c4");
    sound.beep();
    // One voice: the beep sounds after the queued notes, and returns once it has.
    EXPECT_DOUBLE_EQ(clock.now(), 1.25);
    EXPECT_DOUBLE_EQ(sink.tones.back().start, 1.0);
    EXPECT_EQ(sink.tones.back().frequency, 800);
}

TEST_F(SoundQueue, LowQueueHandlerFiresOncePerFallBelowTheThreshold) {
    int calls = 0;
    bool refill = false;
    sound.onLowQueue(2, [&] {
        ++calls;
        if (refill) {
            sound.play("c4 c4 c4");
        }
    });
    sound.play("mb c4 c4 c4");
    sound.enableLowQueue();

    events.check();
    clock.advance(0.6); // two left: not below two
    events.check();
    EXPECT_EQ(calls, 0);
    clock.advance(0.5); // one left
    events.check();
    events.check();
    EXPECT_EQ(calls, 1);
    clock.advance(0.5); // none left: still the same fall
    events.check();
    EXPECT_EQ(calls, 1);

    // After the handler refills, the next fall fires it again.
    refill = true;
    sound.play("c4 c4");
    clock.advance(0.6);
    events.check();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sound.queuedNotes(), 4);
    clock.advance(1.0); // two left
    events.check();
    EXPECT_EQ(calls, 2);
    clock.advance(0.5);
    events.check();
    EXPECT_EQ(calls, 3);

    // Disabled: the queue drains and nothing fires.
    sound.disableLowQueue();
    clock.advance(10);
    events.check();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(sound.queuedNotes(), 0);
}

TEST_F(SoundQueue, ResetSilencesTheQueueAndForgetsBackgroundMode) {
    int calls = 0;
    sound.onLowQueue(2, [&] { ++calls; });
    sound.enableLowQueue();
    sound.play("mb o2 c4 c4 c4");
    clock.advance(0.2);
    sound.reset();
    ASSERT_EQ(sink.stops.size(), 1u);
    EXPECT_DOUBLE_EQ(sink.stops[0], 0.2);
    EXPECT_EQ(sound.queuedNotes(), 0);
    events.check();
    EXPECT_EQ(calls, 0);

    sound.play("c4"); // foreground again, and octave 4 again
    EXPECT_DOUBLE_EQ(clock.now(), 0.7);
    EXPECT_EQ(sink.tones.back().frequency, 0); // its silent tail
    EXPECT_NEAR(sink.tones[sink.tones.size() - 2].frequency, 523.25, 0.01);
    EXPECT_DOUBLE_EQ(sink.tones[sink.tones.size() - 2].start, 0.2);
}

} // namespace
} // namespace il

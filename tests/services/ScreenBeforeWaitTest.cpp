#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/Clock.h"
#include "services/Console.h"
#include "services/Events.h"
#include "services/Sound.h"
#include "services/ToneSink.h"
#include "support/FakeClock.h"
#include "support/RecordingToneSink.h"

namespace il {
namespace {

// Keeps what row 1 showed each time the screen was shown.
class ShownRows final : public Display {
  public:
    void present(const Console& screen) override { shown.push_back(screen.textAt(1, 1, 7)); }
    std::vector<std::string> shown;
};

// A message written before a tone or a pause is on the screen while it sounds, not only at
// the next keyboard poll.
TEST(ScreenBeforeWait, ForegroundSoundsShowTheScreenFirst) {
    FakeClock clock;
    Events events;
    ShownRows display;
    Console con{display, events};
    RecordingToneSink tones;
    Sound sound{clock, events, tones};

    con.moveTo(1, 1);
    con.write("REFUSED");
    sound.sound(650, 1);
    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0], "REFUSED");

    // In the background nothing waits, so nothing needs showing.
    sound.play("MB");
    sound.sound(700, 2);
    EXPECT_EQ(display.shown.size(), 1u);
}

} // namespace
} // namespace il

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramTable.h"
#include "services/Errors.h"
#include "services/ToneSink.h"
#include "support/Harness.h"

namespace il {
namespace {

TEST(ProgramTable, NamesMatchInAnyCase) {
    ASSERT_NE(findProgram("tlx"), nullptr);
    EXPECT_EQ(findProgram("Tlx")->name, "TLX");
    EXPECT_EQ(findProgram("TLX9"), nullptr);
    EXPECT_EQ(findProgram(""), nullptr);
}

TEST(Dispatcher, LeavingTheLauncherGivesAnEmptyGameState) {
    test::Harness h;
    h.game.TeamName = "left over";
    h.game.BatterGame[3][4] = 7;
    h.keys.type("ab");
    auto run = h.run("TLX");
    ASSERT_EQ(run.end, test::Harness::Run::End::HandOver);
    EXPECT_EQ(run.handedTo, "TLX01");
    EXPECT_EQ(h.game, GameState{});
}

// The launcher arms F1 (to stop its tune) and the low-queue handler (to refill it); both
// capture the launcher, which is gone once the main menu runs. At the menu F1 is an ordinary
// key again, and the tune is not refilled any more.
TEST(Dispatcher, AProgramsHandlersDoNotOutliveIt) {
    test::Harness h;
    h.keys.script("ab{F1}"); // both splash screens at once, while the tune has just begun
    test::Harness::Chain launcher = h.runChain("TLX", "TLX01");
    ASSERT_EQ(launcher.last.end, test::Harness::Run::End::HandOver);
    // The tune went with the launcher, and nothing refills it.
    EXPECT_EQ(h.sound.queuedNotes(), 0);
    std::size_t tones = h.tones.tones.size();
    h.clock.advance(5);
    h.events.check();
    EXPECT_EQ(h.tones.tones.size(), tones);

    ASSERT_EQ(h.run("TLX01").end, test::Harness::Run::End::KeysExhausted);
    EXPECT_EQ(h.text(25, 30, 19), " INVALID KEY INPUT ");
}

// A tone sink that fails to stop: the tidy at the hand-over must not throw, or the exception
// would leave a destructor during unwinding and end the process.
class StopFailingSink final : public ToneSink {
  public:
    void play(double, double, double) override {}
    void stop(double) override { throw RuntimeError(err::DeviceIo, "the sound device failed"); }
};

TEST(Dispatcher, AFailingSoundAtTheHandOverDoesNotEndTheRun) {
    test::Harness h;
    StopFailingSink sink;
    Sound sound{h.clock, h.events, sink};
    Services sv{h.console, h.keyboard, sound, h.files, h.printer, h.clock, h.env, h.events};
    Dispatcher dispatcher{sv};
    h.keys.script("ab"); // both splash screens while the tune still plays
    EXPECT_EQ(dispatcher.runOne("TLX"), "TLX01");
    EXPECT_NO_THROW(sound.reset());
}

TEST(Dispatcher, AProgramOutsideTheBuildEndsTheRunWithItsName) {
    test::Harness h;
    auto outcome = h.dispatcher.run("HQMAIN");
    EXPECT_EQ(outcome.kind, Dispatcher::Outcome::Kind::Outside);
    EXPECT_EQ(outcome.program, "HQMAIN");
}

} // namespace
} // namespace il

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramTable.h"
#include "domain/game/GameColumns.h"
#include "services/Errors.h"
#include "services/ToneSink.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"

namespace il {
namespace {

using domain::batter;
using domain::BatterColumn;

TEST(ProgramTable, NamesMatchInAnyCase) {
    ASSERT_NE(findProgram("tlx"), nullptr);
    EXPECT_EQ(findProgram("Tlx")->name, "TLX");
    EXPECT_EQ(findProgram("TLX9"), nullptr);
    EXPECT_EQ(findProgram(""), nullptr);
}

TEST(Dispatcher, LeavingTheLauncherGivesAnEmptyGameState) {
    test::Harness h;
    h.game.TeamName = "left over";
    batter(h.game, 3, BatterColumn::H) = 7;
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
    EXPECT_TEXT(h, 25, 30, " INVALID KEY INPUT ");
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

// runChain follows the hand-overs as the dispatcher does, game state and all, and stops at
// the program asked for, at a program the build lacks (HQMAIN), at the end of the system or of
// the keys.
TEST(HarnessChain, FollowsHandOversUntilItIsToldToStop) {
    using End = test::Harness::Run::End;
    struct Case {
        const char* what;
        const char* keys;
        const char* until;
        std::vector<std::string> programs;
        End end;
        const char* handedTo;
    };
    const Case cases[] = {
        {"on into the update hub",
         "ab1{Enter}Mets{Enter}",
         "",
         {"TLX", "TLX01", "TLX03"},
         End::KeysExhausted,
         ""},
        {"stopped before the program asked for", "ab", "TLX01", {"TLX"}, End::HandOver, "TLX01"},
        {"the end of the system", "ab9", "", {"TLX", "TLX01"}, End::SystemEnded, ""},
        {"the end of the keys", "ab", "", {"TLX", "TLX01"}, End::KeysExhausted, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        test::saveLeague(h, {"EAGLES"});
        h.keys.script(c.keys);
        test::Harness::Chain chain = h.runChain("TLX", c.until);
        EXPECT_EQ(chain.programs, c.programs);
        EXPECT_EQ(chain.last.end, c.end);
        EXPECT_EQ(chain.last.handedTo, c.handedTo);
    }
    // The game state TLX01 filled is there after the chain.
    test::Harness h;
    test::saveLeague(h, {"EAGLES"});
    h.keys.script("ab1{Enter}Mets{Enter}");
    h.runChain("TLX");
    EXPECT_EQ(h.game.TeamName, "EAGLES        ");
    EXPECT_EQ(h.game.OpponentName, "Mets");
}

TEST(Dispatcher, AProgramOutsideTheBuildEndsTheRunWithItsName) {
    test::Harness h;
    auto outcome = h.dispatcher.run("HQMAIN");
    EXPECT_EQ(outcome.kind, Dispatcher::Outcome::Kind::Outside);
    EXPECT_EQ(outcome.program, "HQMAIN");
}

} // namespace
} // namespace il

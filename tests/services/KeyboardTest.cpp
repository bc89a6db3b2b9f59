#include <gtest/gtest.h>

#include <csignal>

#include "services/Clock.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/Keyboard.h"
#include "support/FakeClock.h"
#include "support/ScriptedKeySource.h"

namespace il {
namespace {

struct KeyboardTest : ::testing::Test {
    FakeClock clock;
    Events events;
    HeadlessDisplay display;
    Console con{display, events};
    ScriptedKeySource keys{clock};
    Keyboard kb{keys, con, events};
};

TEST_F(KeyboardTest, PollGivesCharactersAndExtendedKeysAsText) {
    keys.type("a");
    keys.add(keys::Up);
    EXPECT_EQ(kb.poll().text(), "a");
    EXPECT_EQ(kb.poll().text(), std::string("\0H", 2));
    EXPECT_TRUE(kb.poll().empty());
}

TEST_F(KeyboardTest, PollWaitsBrieflyWithoutAKey) {
    keys.pause(1);
    double before = clock.now();
    EXPECT_TRUE(kb.poll().empty());
    double waited = clock.now() - before;
    EXPECT_GT(waited, 0);
    EXPECT_LE(waited, 0.05);
}

TEST_F(KeyboardTest, TrappedF1RunsTheHandlerAndIsNeverReturned) {
    int calls = 0;
    kb.trapF1([&] { ++calls; });
    keys.add({keys::F1, Key::character('x')});
    keys.pause(0.1);
    keys.add(keys::F1);
    EXPECT_EQ(kb.waitKey(), Key::character('x'));
    EXPECT_EQ(calls, 1);
    // A later F1 is taken by the event check of any service call: here the polls.
    EXPECT_TRUE(kb.poll().empty());
    while (!keys.exhausted()) {
        EXPECT_TRUE(kb.poll().empty());
    }
    con.write("");
    EXPECT_EQ(calls, 2);
}

TEST_F(KeyboardTest, F1TypedAheadBeforeTheTrapIsTakenByIt) {
    keys.add({keys::F1, Key::character('y')});
    con.write(""); // both keys reach the type-ahead before the trap is armed
    int calls = 0;
    kb.trapF1([&] { ++calls; });
    EXPECT_EQ(kb.waitKey(), Key::character('y'));
    EXPECT_EQ(calls, 1);
}

TEST_F(KeyboardTest, UntrappedF1IsAnOrdinaryExtendedKey) {
    keys.add(keys::F1);
    EXPECT_EQ(kb.waitKey(), keys::F1);
}

TEST_F(KeyboardTest, KeysTypedAheadSurviveTheEventCheck) {
    kb.trapF1([] {});
    keys.type("ab");
    con.write(""); // pumps both keys into the type-ahead
    EXPECT_EQ(kb.poll(), Key::character('a'));
    EXPECT_EQ(kb.poll(), Key::character('b'));
}

TEST_F(KeyboardTest, CtrlCInterrupts) {
    keys.add(Key::character(3));
    try {
        kb.waitKey();
        FAIL() << "no interrupt";
    } catch (const Interrupted& i) {
        EXPECT_EQ(i.signal(), SIGINT);
    }
}

TEST_F(KeyboardTest, ATerminatingSignalStopsTheNextServiceCall) {
    Events::raiseSignal(SIGTERM);
    EXPECT_THROW(con.write("x"), Interrupted);
    Events::clearSignal();
    EXPECT_NO_THROW(con.write("x"));
}

TEST_F(KeyboardTest, ReadLineEditsWithBackspace) {
    con.moveTo(5, 1);
    keys.type("\\ddx");
    keys.add(keys::Backspace);
    keys.type("d");
    keys.add(keys::Enter);
    EXPECT_EQ(kb.readLine("> "), "\\ddd");
    EXPECT_EQ(con.textAt(5, 1, 7), "> \\ddd ");
    EXPECT_EQ(con.cursorRow(), 6);
}

TEST_F(KeyboardTest, ScriptRunsOutAfterAnIdleWait) {
    EXPECT_THROW(kb.waitKey(), KeysExhausted);
}

} // namespace
} // namespace il

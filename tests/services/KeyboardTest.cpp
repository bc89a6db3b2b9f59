#include <gtest/gtest.h>

#include <csignal>
#include <optional>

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
    KeyboardTest() { events.useClock(clock); }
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
}

// A program that has changed the screen since its last poll is at work: the poll answers at
// once, key or not, as the old keyboard's did. Polling again with the screen as it was is
// waiting: the poll sleeps until the next key (nothing else is due here), through the pause.
// Writing what the screen already shows is no change.
TEST_F(KeyboardTest, APollWaitsOnlyWhenTheScreenIsAsTheLastPollLeftIt) {
    keys.pause(7);
    keys.type("ab");
    con.write("working");
    EXPECT_TRUE(kb.poll().empty());
    EXPECT_DOUBLE_EQ(clock.now(), 0);
    con.moveTo(1, 1);
    con.write("working");
    EXPECT_EQ(kb.poll(), Key::character('a'));
    EXPECT_DOUBLE_EQ(clock.now(), 7);
    EXPECT_EQ(kb.poll(), Key::character('b')); // a key answers at once
    EXPECT_DOUBLE_EQ(clock.now(), 7);
    EXPECT_THROW(kb.poll(), KeysExhausted); // the script stops a wait that only a key ends
}

TEST_F(KeyboardTest, AWaitingPollEndsAtTheWakeUpAScreenAskedFor) {
    keys.pause(3);
    keys.type("b");
    events.wakeAt(0.25);
    events.wakeAt(1.5);
    EXPECT_TRUE(kb.poll().empty());
    EXPECT_DOUBLE_EQ(clock.now(), 0.25);
    EXPECT_TRUE(kb.poll().empty());
    EXPECT_DOUBLE_EQ(clock.now(), 1.5);
    EXPECT_EQ(kb.poll(), Key::character('b')); // the requests are used up: the next key
    EXPECT_DOUBLE_EQ(clock.now(), 3);
}

// Without a clock to tell due times by, a poll cannot know how long it may sleep: it wakes
// at the fixed poll rate.
TEST(KeyboardWithoutClock, PollWaitsTheFixedPollTime) {
    FakeClock clock;
    Events events;
    HeadlessDisplay display;
    Console con{display, events};
    ScriptedKeySource keys{clock};
    Keyboard kb{keys, con, events};
    keys.pause(1);
    EXPECT_TRUE(kb.poll().empty());
    EXPECT_DOUBLE_EQ(clock.now(), Keyboard::PollWaitMs / 1000.0);
}

TEST_F(KeyboardTest, TrappedF1RunsTheHandlerAndIsNeverReturned) {
    int calls = 0;
    kb.trapF1([&] { ++calls; });
    keys.add({keys::F1, Key::character('x')});
    keys.pause(0.1);
    keys.add(keys::F1);
    EXPECT_EQ(kb.waitKey(), Key::character('x'));
    EXPECT_EQ(calls, 1);
    // An F1 that ends a wait is taken too, and the poll answers nothing.
    EXPECT_TRUE(kb.poll().empty());
    EXPECT_EQ(calls, 2);
    // A later F1 is taken by the event check of any service call.
    keys.add(keys::F1);
    con.write("");
    EXPECT_EQ(calls, 3);
}

// The handler is kept alive while it runs, so that it may disarm its own trap (the printing
// notice does, once the user has answered it).
TEST_F(KeyboardTest, AHandlerMayDisarmItsOwnTrapWhileItRuns) {
    int calls = 0;
    std::string captured = "captured by the handler";
    kb.trapF1([&, captured] {
        kb.untrapF1();
        ++calls;
        EXPECT_EQ(captured, "captured by the handler"); // still alive after the untrap
    });
    keys.add({keys::F1, keys::F1});
    EXPECT_EQ(kb.waitKey(), keys::F1); // the second F1 is an ordinary key again
    EXPECT_EQ(calls, 1);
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

// The type-ahead holds 64 keys; what comes while it is full is dropped with the refusal
// signal, once for each burst that lost keys, as the old keyboard beeped when full. The keys
// kept are the first ones, in their order, and once the program has taken them a new burst
// is held again.
TEST_F(KeyboardTest, KeysBeyondAFullTypeAheadAreDroppedWithTheRefusalSignal) {
    struct Case {
        int typed, kept, refusals;
    };
    for (const Case& c : {Case{63, 63, 0}, Case{64, 64, 0}, Case{65, 64, 1}, Case{200, 64, 1}}) {
        SCOPED_TRACE(c.typed);
        ScriptedKeySource source{clock};
        Keyboard keyboard{source, con, events};
        std::string typed;
        for (int i = 0; i < c.typed; ++i) {
            typed += static_cast<char>('0' + i % 10);
        }
        source.type(typed);
        source.pause(1);
        source.type("x"); // a key of its own, after the burst
        con.write("");    // one event check takes the whole burst
        std::string got;
        while (static_cast<int>(got.size()) < c.kept) {
            got += keyboard.poll().text();
        }
        EXPECT_EQ(got, typed.substr(0, static_cast<std::size_t>(c.kept)));
        EXPECT_EQ(source.refusals(), c.refusals);
        EXPECT_EQ(keyboard.waitKey(), Key::character('x'));
        EXPECT_EQ(source.refusals(), c.refusals);
    }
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

// The line is typed where the user sees it: the cursor shows while the line is edited, even
// when the screen had hidden it (as the yes/no question before the path line does), and is
// hidden again after Enter.
TEST_F(KeyboardTest, ReadLineShowsTheCursorWhileItEdits) {
    con.setCursor(false);
    con.moveTo(16, 40);
    keys.type("\\dd");
    EXPECT_THROW(kb.readLine(" "), KeysExhausted);
    EXPECT_TRUE(con.cursorVisible());
    EXPECT_EQ(con.cursorRow(), 16);
    EXPECT_EQ(con.cursorColumn(), 44); // after the prompt and the three characters typed

    keys.add(keys::Enter);
    con.setCursor(false, 0, 8);
    con.moveTo(18, 1);
    EXPECT_EQ(kb.readLine(""), "");
    EXPECT_FALSE(con.cursorVisible());
    EXPECT_EQ(con.cursorStopLine(), 8);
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

// A handler that waits for a key (a notice answered with a key) waits inside the event check,
// where no source's handler can run: their due times must not end its waits, or it would
// wake again and again for a handler that cannot run.
TEST(Events, DueTimesAreNotLookedAtInsideAHandler) {
    struct Source final : EventSource {
        explicit Source(Events& e) : events(e) {}
        void checkEvents() override { seenInside = events.secondsUntilDue(); }
        std::optional<double> dueAt() const override { return 1.0; }
        Events& events;
        std::optional<double> seenInside = 99.0;
    };
    FakeClock clock;
    Events events;
    events.useClock(clock);
    Source source(events);
    events.attach(source);
    EXPECT_EQ(events.secondsUntilDue(), 1.0);
    events.check();
    EXPECT_FALSE(source.seenInside.has_value());
    events.detach(source);
}

} // namespace
} // namespace il

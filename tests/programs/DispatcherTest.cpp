#include <gtest/gtest.h>

#include "app/ProgramTable.h"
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

TEST(Dispatcher, AProgramOutsideTheBuildEndsTheRunWithItsName) {
    test::Harness h;
    auto outcome = h.dispatcher.run("HQMAIN");
    EXPECT_EQ(outcome.kind, Dispatcher::Outcome::Kind::Outside);
    EXPECT_EQ(outcome.program, "HQMAIN");
}

} // namespace
} // namespace il

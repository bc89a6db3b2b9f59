/*
 * Checks the line-by-line report of what changed between two saved team files. Each case builds
 * two teams with a builder, saves them, and passes their raw bytes to the comparison, so the saved
 * form is compared and not the builder's state. The expected lines fix the wording, the order of
 * the fields and the way players of the two files are paired. Later tests cover players that name
 * and number can't tell apart, and bytes that don't hold a team file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "domain/season/TeamFileDifferences.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

using Lines = std::vector<std::string>;

// ADAMS bats, BAKER pitches.
test::TeamBuilder team() {
    // The averages are given, not computed here, so they must agree with the counts by hand: 9
    // hits in 30 at-bats is 300.
    test::TeamBuilder t("HAWKS");
    t.player("ADAMS", "AL", "1", "7").batting({10, 30, 3, 9}).battingAverage(300);
    t.player("BAKER", "BO", "2", "1").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
    return t;
}

std::string bytesOf(const test::TeamBuilder& t) {
    // Each call has its own harness, so the two files of a comparison come from separate saves.
    test::Harness h;
    return h.files.readWhole(t.save(h));
}

TEST(TeamFileDifferences, EachPlayersChangedFiguresAndTheRosterMoves) {
    struct Case {
        const char* what;
        std::function<void(test::TeamBuilder&)> change; // the second file from team()
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"nothing", [](test::TeamBuilder&) {}, {}},
        {"season batting and its average",
         [](test::TeamBuilder& t) {
             // Assigning a new builder drops the players team() added, so a change has to state
             // the whole roster, unchanged players included. Here 11 / 34 = 0.3235 gives 324.
             t = test::TeamBuilder("HAWKS");
             t.player("ADAMS", "AL", "1", "7").batting({11, 34, 3, 11}).battingAverage(324);
             t.player("BAKER", "BO", "2", "1").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
         },
         {"ADAMS AL #1: Avg 300 -> 324, Games 10 -> 11, AtBats 30 -> 34, Hits 9 -> 11, roster "
          "AvgText 300 -> 324"}},
        {"pitching, hands and a middle name",
         [](test::TeamBuilder& t) {
             t = test::TeamBuilder("HAWKS");
             t.player("ADAMS", "AL", "1", "7").batting({10, 30, 3, 9}).battingAverage(300);
             // These apply to the player added last, so they must come before BAKER is added.
             t.middleName("J").hands("L", "L");
             t.player("BAKER", "BO", "2", "1").pitching(3, 1, 6, 6, 1, 0, 0, "37.0", 28, 10, 9, 22);
         },
         {"ADAMS AL #1: MiddleName (blank) -> J, Bats R -> L, Throws R -> L",
          "BAKER BO #2: pitching Wins 2 -> 3, pitching Games 5 -> 6, pitching GamesStarted 5 -> "
          "6, pitching InningsText 30.1 -> 37.0"}},
        {"a player added and one taken off",
         [](test::TeamBuilder& t) {
             // AARON goes in first and moves ADAMS down a place, which must not be reported. The
             // removal is listed before the addition.
             t = test::TeamBuilder("HAWKS");
             t.player("AARON", "HANK", "97", "9");
             t.player("ADAMS", "AL", "1", "7").batting({10, 30, 3, 9}).battingAverage(300);
         },
         {"BAKER BO #2: taken off the roster", "AARON HANK #97: put on the roster"}},
        {"renumbered: the same player, by the block he keeps",
         [](test::TeamBuilder& t) {
             // The line is headed by the number from the first file, #1, and the new one shows
             // only as the change.
             t = test::TeamBuilder("HAWKS");
             t.player("ADAMS", "AL", "5", "7").batting({10, 30, 3, 9}).battingAverage(300);
             t.player("BAKER", "BO", "2", "1").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
         },
         {"ADAMS AL #1: Number 1 -> 5"}},
        {"one player in another's place: taken off and put on",
         [](test::TeamBuilder& t) {
             // BAKER now comes first, where ADAMS was, so pairing by position alone would report
             // the wrong players.
             t = test::TeamBuilder("HAWKS");
             t.player("BAKER", "BO", "2", "1").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
             t.player("COLE", "CY", "3", "2");
         },
         {"ADAMS AL #1: taken off the roster", "COLE CY #3: put on the roster"}},
        {"the roster re-sorted, every block elsewhere",
         [](test::TeamBuilder& t) {
             t = test::TeamBuilder("HAWKS");
             t.player("BAKER", "BO", "2", "1").pitching(2, 1, 5, 5, 1, 0, 0, "30.1", 28, 10, 9, 22);
             t.player("ADAMS", "AL", "1", "7").batting({10, 30, 3, 9}).battingAverage(300);
         },
         {}},
    };
    const std::string before = bytesOf(team());
    for (const Case& c : cases) {
        // Starting from team() lets the "nothing" case compare two separate saves of the same
        // team.
        test::TeamBuilder t = team();
        c.change(t);
        EXPECT_EQ(teamFileDifferences(before, bytesOf(t), "HAWKS.TEM"), c.lines) << c.what;
    }
}

TEST(TeamFileDifferences, NamesakesArePairedInTheirOrder) {
    // Name and number are the same for both, so only their order can pair them. The first pair is
    // equal and gives no line; the second goes from 2 games and 8 at-bats to 3 and 9.
    test::TeamBuilder a("HAWKS");
    a.player("SMITH", "JO", "0").batting({1, 4});
    a.player("SMITH", "JO", "0").batting({2, 8});
    test::TeamBuilder b("HAWKS");
    b.player("SMITH", "JO", "0").batting({1, 4});
    b.player("SMITH", "JO", "0").batting({3, 9});
    EXPECT_EQ(teamFileDifferences(bytesOf(a), bytesOf(b), "HAWKS.TEM"),
              (Lines{"SMITH JO #0: Games 2 -> 3, AtBats 8 -> 9"}));
}

TEST(TeamFileDifferences, ADamagedFileIsRefused) {
    EXPECT_EQ(test::errorOf([] { teamFileDifferences(std::string(70, ' '), "", "HAWKS.TEM"); }),
              err::BadRecordNumber);
}

} // namespace
} // namespace il::domain

/*
 * Exercises followRoster, which moves a game's batting and pitching lines to the slots their
 * players hold in a changed roster. A game is first given one roster and some lines, then made to
 * follow another, and the slots are compared as text. Lines whose player is no longer found go to
 * slots after the new roster, and the call returns their names. The cases share one small roster
 * and one typed game, built afresh for each so that no case sees another's moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/game/GameRoster.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"

namespace il::domain {
namespace {

// Cuts or pads the names to the widths 17 and 12, while the number stays plain digits.
RosterEntry player(const std::string& last, const std::string& first, int number) {
    RosterEntry e;
    e.LastName = fitLeft(last, 17);
    e.FirstName = fitLeft(first, 12);
    e.Number = std::to_string(number);
    return e;
}

using Roster = std::vector<RosterEntry>;

// Counted from 0 here but from 1 in a game's slots: Typed[0] is the player of slot 1.
const Roster Typed = {player("ADAMS", "AL", 1), player("BAKER", "BO", 2), player("COLE", "CY", 3)};

// A game typed against `Typed`: ADAMS batted (4 at bats), COLE pitched (a win in 6.2 innings),
// BAKER sat.
GameState typedGame() {
    GameState g;
    // Records the names and numbers in the game, which later calls need to tell whose line each
    // slot holds.
    followRoster(g, Typed);
    batter(g, 1, BatterColumn::G) = 1;
    batter(g, 1, BatterColumn::AB) = 4;
    pitcher(g, 3, PitcherColumn::G) = 1;
    pitcher(g, 3, PitcherColumn::W) = 1;
    g.PitcherInnings[3] = 6.2f;
    // Set by hand, as the totals are cells of their own and not summed from the lines here.
    batterTotal(g, BatterColumn::AB) = 4;
    return g;
}

// Each slot as "NAME #N AB W IP", slots 1 to RosterCount.
std::vector<std::string> slots(const GameState& g) {
    std::vector<std::string> out;
    for (Slot n : rosterSlots(g)) {
        std::string name = g.RosterNames[n];
        // A name of blanks only becomes empty: find_last_not_of gives npos, and npos + 1 wraps to
        // 0.
        name.erase(name.find_last_not_of(' ') + 1);
        // The innings print as 6.200000 and are cut to 6.2; ten innings or more would lose their
        // decimal in this cut.
        out.push_back(name + " #" + std::to_string(g.RosterNumbers[n]) + " " +
                      std::to_string(batter(g, n, BatterColumn::AB)) + " " +
                      std::to_string(pitcher(g, n, PitcherColumn::W)) + " " +
                      std::to_string(g.PitcherInnings[n]).substr(0, 3));
    }
    return out;
}

TEST(GameRoster, LinesFollowTheirPlayersOntoAChangedRoster) {
    struct Case {
        const char* what;
        Roster now;
        std::vector<std::string> slots;
        // What followRoster returns: lines that match nobody in the new roster. A match takes last
        // name, first initial and number together, so ADAMS renumbered from 1 to 5 gets an empty
        // slot 1 and the old line moves to slot 4.
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"unchanged", Typed, {"A.ADAMS #1 4 0 0.0", "B.BAKER #2 0 0 0.0", "C.COLE #3 0 1 6.2"}, {}},
        {"a player added in front",
         {player("AARON", "HANK", 97), Typed[0], Typed[1], Typed[2]},
         {"H.AARON #97 0 0 0.0", "A.ADAMS #1 4 0 0.0", "B.BAKER #2 0 0 0.0", "C.COLE #3 0 1 6.2"},
         {}},
        {"re-sorted",
         {Typed[2], Typed[1], Typed[0]},
         {"C.COLE #3 0 1 6.2", "B.BAKER #2 0 0 0.0", "A.ADAMS #1 4 0 0.0"},
         {}},
        {"a player without lines removed",
         {Typed[0], Typed[2]},
         {"A.ADAMS #1 4 0 0.0", "C.COLE #3 0 1 6.2"},
         {}},
        {"a player with lines removed",
         {Typed[1], Typed[2]},
         {"B.BAKER #2 0 0 0.0", "C.COLE #3 0 1 6.2", "A.ADAMS #1 4 0 0.0"},
         {"A.ADAMS #1"}},
        {"renumbered",
         {player("ADAMS", "AL", 5), Typed[1], Typed[2]},
         {"A.ADAMS #5 0 0 0.0", "B.BAKER #2 0 0 0.0", "C.COLE #3 0 1 6.2", "A.ADAMS #1 4 0 0.0"},
         {"A.ADAMS #1"}},
        {"renamed",
         {Typed[0], Typed[1], player("COLEMAN", "CY", 3)},
         {"A.ADAMS #1 4 0 0.0", "B.BAKER #2 0 0 0.0", "C.COLEMAN #3 0 0 0.0", "C.COLE #3 0 1 6.2"},
         {"C.COLE #3"}},
        {"a first name changed under the same initial",
         {player("ADAMS", "ALAN", 1), Typed[1], Typed[2]},
         {"A.ADAMS #1 4 0 0.0", "B.BAKER #2 0 0 0.0", "C.COLE #3 0 1 6.2"},
         {}},
        {"everyone gone",
         {},
         {"A.ADAMS #1 4 0 0.0", "C.COLE #3 0 1 6.2"},
         {"A.ADAMS #1", "C.COLE #3"}},
    };
    for (const Case& c : cases) {
        GameState g = typedGame();
        EXPECT_EQ(followRoster(g, c.now), c.kept) << c.what;
        EXPECT_EQ(slots(g), c.slots) << c.what;
        EXPECT_EQ(batterTotal(g, BatterColumn::AB), 4) << c.what; // the team's totals stay
        // A roster that shrinks from 3 slots to 2 must not leave COLE's old name behind in slot 3.
        EXPECT_EQ(g.RosterNames[static_cast<Slot>(g.RosterCount) + 1], "") << c.what;

        // Following the same roster again moves nothing; the typed roster back puts every line
        // where it was.
        GameState again = g;
        // Lines without a player are reported on each call, not just on the one that moved them.
        EXPECT_EQ(followRoster(again, c.now), c.kept) << c.what;
        EXPECT_EQ(again, g) << c.what;
        EXPECT_TRUE(followRoster(again, Typed).empty()) << c.what;
        EXPECT_EQ(slots(again), slots(typedGame())) << c.what;
    }
}

TEST(GameRoster, NamesakesArePairedInOrderOnlyWhileTheyCanBeToldApart) {
    // Both are recorded as J.SMITH #7, since the game holds just the initial; the 3 and 5 at bats
    // below show which line went where.
    const Roster twins = {player("SMITH", "JO", 7), player("SMITH", "JIM", 7), Typed[1]};
    GameState g;
    followRoster(g, twins);
    batter(g, 1, BatterColumn::AB) = 3;
    batter(g, 2, BatterColumn::AB) = 5;

    // A copy, because the second half needs the game still on the first roster.
    GameState moved = g;
    EXPECT_TRUE(followRoster(moved, {Typed[1], twins[0], twins[1]}).empty());
    EXPECT_EQ(slots(moved), (std::vector<std::string>{"B.BAKER #2 0 0 0.0", "J.SMITH #7 3 0 0.0",
                                                      "J.SMITH #7 5 0 0.0"}));

    // One of them gone: which one cannot be told, so neither line goes to the one left.
    EXPECT_EQ(followRoster(g, {twins[0], Typed[1]}),
              (std::vector<std::string>{"J.SMITH #7", "J.SMITH #7"}));
    EXPECT_EQ(slots(g), (std::vector<std::string>{"J.SMITH #7 0 0 0.0", "B.BAKER #2 0 0 0.0",
                                                  "J.SMITH #7 3 0 0.0", "J.SMITH #7 5 0 0.0"}));
}

TEST(GameRoster, AGameThatNeverRecordedItsRosterKeepsItsSlots) {
    GameState g;
    // No roster was followed before this, so the line has no name to match and simply becomes that
    // of BAKER, who takes slot 2.
    batter(g, 2, BatterColumn::AB) = 4;
    EXPECT_TRUE(followRoster(g, Typed).empty());
    EXPECT_EQ(slots(g), (std::vector<std::string>{"A.ADAMS #1 0 0 0.0", "B.BAKER #2 4 0 0.0",
                                                  "C.COLE #3 0 0 0.0"}));
}

TEST(GameRoster, LinesThatDoNotFitBesideAFullRosterLeaveTheGameAsItWas) {
    GameState g = typedGame();
    Roster full;
    // Fills every slot with players who match none of the typed ones, so ADAMS and COLE each need
    // a slot beyond the roster; BAKER has no lines and needs none.
    for (int n = 1; n <= GameState::Slots; ++n) {
        full.push_back(player("NEW" + std::to_string(n), "N", n));
    }
    const GameState before = g;
    EXPECT_EQ(test::errorOf([&] { followRoster(g, full); }), err::BadRecordNumber);
    EXPECT_EQ(g, before);
    // One slot free for two lines is still too few; at two the call succeeds and the game is
    // exactly full.
    full.pop_back();
    EXPECT_EQ(test::errorOf([&] { followRoster(g, full); }), err::BadRecordNumber);
    full.pop_back();
    EXPECT_EQ(followRoster(g, full), (std::vector<std::string>{"A.ADAMS #1", "C.COLE #3"}));
    EXPECT_EQ(g.RosterCount, GameState::Slots);
}

} // namespace
} // namespace il::domain

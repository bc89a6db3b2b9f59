// Long seeded random key runs through the batter and pitcher entries on rosters of several
// sizes: nothing crashes, the cursor stays inside the roster, and the game state keeps the
// rules the checks enforce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "domain/game/GameColumns.h"
#include "programs/EntryFixture.h"
#include "programs/entry/GridPages.h"

namespace il {
namespace {

using namespace test;
using domain::at;
using domain::BatterColumn;
using domain::PitcherColumn;
using domain::Slot;

// Half of the keys are digits; the rest come from the table, where a repeated entry raises a key's
// odds: Enter fills 3 of the 20 places, so it is about 7.5% of all keys. Draws are reduced with %
// rather than a library distribution, so a seed gives the same keys everywhere. Reordering the
// table or adding a draw changes every seeded run.
Key randomGridKey(std::mt19937& rng) {
    static const std::vector<Key> keys = {
        keys::Enter,         keys::Enter,
        keys::Enter,         keys::Right,
        keys::Right,         keys::Left,
        keys::Tab,           keys::Up,
        keys::Down,          keys::Down,
        keys::PgDn,          keys::PgUp,
        keys::Esc,           keys::F2,
        keys::ShiftTab,      keys::Home,
        keys::Backspace,     Key::character('.'),
        Key::character('x'), Key::character(' '),
    };
    if (rng() % 2 == 0) {
        return Key::character(static_cast<std::uint8_t>('0' + rng() % 10));
    }
    return keys[rng() % keys.size()];
}

// Screen columns where the cursor may rest in the batter grid; a change to the grid's layout must
// be matched here.
const std::set<int> BatterCursorColumns = {22, 25, 28, 31, 34, 37, 40, 43, 47, 50,
                                           54, 57, 60, 63, 66, 69, 73, 76, 79};
const std::set<int> PitcherCursorColumns = {22, 25, 28, 32, 35, 38, 41, 47,
                                            51, 55, 59, 63, 67, 71, 75, 79};

void expectBatterRules(const GameState& g, int count) {
    int gwb = 0;
    for (Slot n : domain::slotsUpTo(count)) {
        const auto& line = g.BatterGame[n];
        EXPECT_LE(at(line, BatterColumn::G), 1) << n;
        EXPECT_GE(at(line, BatterColumn::AB), at(line, BatterColumn::H))
            << "player " << n << ": hits above at bats";
        // Summed over the roster, because the limit of one is for the whole team, not for each
        // player.
        gwb += at(line, BatterColumn::GWB);
        for (BatterColumn c : domain::AllBatterColumns) {
            EXPECT_GE(at(line, c), 0);
            EXPECT_LE(at(line, c), 99);
        }
    }
    EXPECT_LE(gwb, 1);
    for (BatterColumn c : domain::columnsFrom(BatterColumn::AB, BatterColumn::E)) {
        int sum = 0;
        for (Slot n : domain::slotsUpTo(count)) {
            sum += domain::batter(g, n, c);
        }
        // The stored total stops at 99: two players with 60 and 50 sum to 110, and 99 is expected.
        EXPECT_EQ(domain::batterTotal(g, c), std::min(sum, 99)) << "column " << domain::index(c);
    }
}

void expectPitcherRules(const GameState& g, int count) {
    for (PitcherColumn c : domain::columnsFrom(PitcherColumn::GS, PitcherColumn::S)) {
        int sum = 0;
        for (Slot n : domain::slotsUpTo(count)) {
            sum += domain::pitcher(g, n, c);
        }
        EXPECT_LE(sum, 1) << "column " << domain::index(c);
        // No cap is applied here, since the check above already holds the sum to 0 or 1.
        EXPECT_EQ(domain::pitcherTotal(g, c), sum) << "column " << domain::index(c);
    }
    for (Slot n : domain::slotsUpTo(count)) {
        const auto& line = g.PitcherGame[n];
        // At most one of the three may be set: a win and a save for the same pitcher add up to 2
        // and fail.
        EXPECT_LE(
            at(line, PitcherColumn::W) + at(line, PitcherColumn::L) + at(line, PitcherColumn::S), 1)
            << "player " << n << ": win, loss and save";
        EXPECT_LE(at(line, PitcherColumn::ER), at(line, PitcherColumn::R))
            << "player " << n << ": earned runs above runs";
        const float ip = g.PitcherInnings[n];
        // The tenths digit counts outs, so 6.2 is six innings and two outs. As a float, 6.2 leaves
        // slightly less than 0.2, which truncation would turn into 1 out; rounding gives 2.
        const int outs = static_cast<int>(std::lround((ip - std::floor(ip)) * 10));
        EXPECT_LE(outs, 2) << "player " << n;
        EXPECT_LT(ip, 100.0f) << "player " << n;
    }
}

TEST(EntryRandomKeys, TheGridsSurviveAndKeepTheirRules) {
    for (const char* program : {"TLX05", "TLX06"}) {
        for (int players : {0, 1, 17, 80}) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(std::string(program) + " players " + std::to_string(players) +
                             " seed " + std::to_string(seed));
                Harness h;
                useTeamOf(h, players);
                std::mt19937 rng(seed);
                const bool batter = std::string(program) == "TLX05";
                // The harness outlives the chunks, so each run continues on the game the previous
                // one left, 1800 keys in total per seed.
                for (int chunk = 0; chunk < 30; ++chunk) {
                    for (int i = 0; i < 60; ++i) {
                        h.keys.add(randomGridKey(rng));
                    }
                    Harness::Run run = h.run(program);
                    ASSERT_TRUE(run.end == End::KeysExhausted ||
                                (run.end == End::HandOver && run.handedTo == "TLX03"));
                    // After a hand-over or with the cursor hidden there is no cell to check; the
                    // next chunk starts the program again.
                    if (run.end != End::KeysExhausted || !h.console.cursorVisible()) {
                        continue;
                    }
                    // The cursor stands on a cell of a player's row.
                    const int rows = players == 0 ? 0 : entry::RowsPerPage;
                    EXPECT_GE(h.console.cursorRow(), 6);
                    // With no players the limit is row 5, below the minimum of 6, so a visible
                    // cursor on an empty roster always fails.
                    EXPECT_LE(h.console.cursorRow(), 5 + std::min(rows, players));
                    // Catches a cursor on a blank row within the page, which the row limits alone
                    // would accept on a partly filled last page.
                    EXPECT_NE(h.text(h.console.cursorRow(), 1, 20), std::string(20, ' '));
                    const auto& columns = batter ? BatterCursorColumns : PitcherCursorColumns;
                    EXPECT_TRUE(columns.count(h.console.cursorColumn()))
                        << "column " << h.console.cursorColumn();
                }
                if (batter) {
                    expectBatterRules(h.game, players);
                } else {
                    expectPitcherRules(h.game, players);
                }
            }
        }
    }
}

} // namespace
} // namespace il

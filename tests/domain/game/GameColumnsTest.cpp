/*
 * Checks the ranges used to walk the game grids, whose indexes start at 1. Each range is copied
 * into a vector and compared with a plain count.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "domain/game/GameColumns.h"

namespace il {
namespace {

std::vector<std::size_t> listed(domain::OneUpTo range) {
    std::vector<std::size_t> out;
    for (std::size_t n : range) {
        out.push_back(n);
    }
    return out;
}

std::vector<std::size_t> oneTo(std::size_t last) {
    std::vector<std::size_t> out;
    for (std::size_t n = 1; n <= last; ++n) {
        out.push_back(n);
    }
    return out;
}

// Counts outside the grids are limited rather than refused: slots stop at 80 and innings at 40. A
// count of 41 gives 41 slots but 40 innings, and zero or less gives an empty range.
TEST(GameColumns, SlotsAndInningsRunFromOneToTheCountWithinTheGrids) {
    struct Case {
        int count;
        std::size_t lastSlot;
        std::size_t lastInning;
    };
    const Case cases[] = {{-5, 0, 0},   {0, 0, 0},    {1, 1, 1},    {9, 9, 9},     {40, 40, 40},
                          {41, 41, 40}, {80, 80, 40}, {81, 80, 40}, {1000, 80, 40}};
    for (const Case& c : cases) {
        EXPECT_EQ(listed(domain::slotsUpTo(c.count)), oneTo(c.lastSlot)) << c.count;
        EXPECT_EQ(listed(domain::inningsUpTo(c.count)), oneTo(c.lastInning)) << c.count;
    }
}

TEST(GameColumns, TheRosterSlotsAreTheRosterCountOfThem) {
    GameState g;
    g.RosterCount = 3;
    EXPECT_EQ(listed(domain::rosterSlots(g)), oneTo(3));
    // An empty roster must give no slots at all, not slot 1.
    g.RosterCount = 0;
    EXPECT_EQ(listed(domain::rosterSlots(g)), oneTo(0));
}

} // namespace
} // namespace il

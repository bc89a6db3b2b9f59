#pragma once

#include <cstddef>
#include <cstdint>

#include "data/GameState.h"

// The columns of the game state's batter and pitcher grids and the rows of its line score, by
// name. Every reader and writer of GameState's grids goes through these names, so no column
// number is written outside this table. The numbers are the grids' own (1-based: index 0 of
// every array is kept unused, as the block was laid out).
namespace il::domain {

enum class BatterColumn : std::size_t {
    G = 1,
    AB,
    R,
    H,
    Doubles,
    Triples,
    HR,
    RBI,
    BB,
    HBP,
    SO,
    SB,
    CS,
    SH,
    SF,
    GWB,
    A,
    PO,
    E,
};

enum class PitcherColumn : std::size_t {
    G = 1,
    GS,
    CG,
    SHO,
    W,
    L,
    S,
    IP,
    H,
    R,
    ER,
    BB,
    HB,
    SO,
    WP,
    BK,
};

inline constexpr std::size_t index(BatterColumn c) { return static_cast<std::size_t>(c); }
inline constexpr std::size_t index(PitcherColumn c) { return static_cast<std::size_t>(c); }

static_assert(index(BatterColumn::E) == GameState::BatterColumns);
static_assert(index(PitcherColumn::BK) == GameState::PitcherColumns);

// One player's line of the game, by name: `batter(game, slot, BatterColumn::AB)`.
inline std::int16_t& batter(GameState& g, std::size_t slot, BatterColumn c) {
    return g.BatterGame[slot][index(c)];
}
inline std::int16_t batter(const GameState& g, std::size_t slot, BatterColumn c) {
    return g.BatterGame[slot][index(c)];
}
inline std::int16_t& pitcher(GameState& g, std::size_t slot, PitcherColumn c) {
    return g.PitcherGame[slot][index(c)];
}
inline std::int16_t pitcher(const GameState& g, std::size_t slot, PitcherColumn c) {
    return g.PitcherGame[slot][index(c)];
}
inline std::int16_t& batterTotal(GameState& g, BatterColumn c) { return g.BatterTotals[index(c)]; }
inline std::int16_t batterTotal(const GameState& g, BatterColumn c) {
    return g.BatterTotals[index(c)];
}
inline std::int16_t& pitcherTotal(GameState& g, PitcherColumn c) {
    return g.PitcherTotals[index(c)];
}
inline std::int16_t pitcherTotal(const GameState& g, PitcherColumn c) {
    return g.PitcherTotals[index(c)];
}

} // namespace il::domain

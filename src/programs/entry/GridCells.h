#pragma once

#include <array>
#include <cstddef>

#include "domain/game/GameColumns.h"

// The entry grids number their cells 1 to N across a row, in the order of the game state's
// columns (domain::AllBatterColumns, AllPitcherColumns): these turn a cell into its column and
// back.
namespace il::entry {

template <typename Column, std::size_t N>
constexpr Column columnOfCell(const std::array<Column, N>& columns, int cell) {
    return columns[static_cast<std::size_t>(cell - 1)];
}

template <typename Column> constexpr int cellOf(Column c) {
    return static_cast<int>(domain::index(c));
}

// The roster slot of the grid's player `player` (1 to the roster's count).
constexpr domain::Slot slotOf(int player) {
    return static_cast<domain::Slot>(player);
}

// The grid's entry (its places on the screen) for column `c`, from a table in column order.
template <typename Entry, std::size_t N, typename Column>
constexpr const Entry& entryFor(const std::array<Entry, N>& table, Column c) {
    return table[domain::index(c) - 1];
}

} // namespace il::entry

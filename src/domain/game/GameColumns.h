#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>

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

// The line score's rows: this team's runs, hits, errors and runners left on base, and the
// opponent's runs.
enum class LineRow : std::size_t {
    Runs = 1,
    Hits,
    Errors,
    LeftOnBase,
    OpponentRuns,
};

inline constexpr std::size_t index(BatterColumn c) {
    return static_cast<std::size_t>(c);
}
inline constexpr std::size_t index(PitcherColumn c) {
    return static_cast<std::size_t>(c);
}
inline constexpr std::size_t index(LineRow r) {
    return static_cast<std::size_t>(r);
}

static_assert(index(BatterColumn::E) == GameState::BatterColumns);
static_assert(index(PitcherColumn::BK) == GameState::PitcherColumns);
static_assert(index(LineRow::OpponentRuns) == GameState::LineRows);

// Each column's and row's name as the journal, the games files and the checks of a game write
// it.
inline constexpr const char* headingOf(BatterColumn c) {
    constexpr const char* headings[] = {"",   "G",   "AB",  "R",   "H",  "2B", "3B",
                                        "HR", "RBI", "BB",  "HBP", "SO", "SB", "CS",
                                        "SH", "SF",  "GWB", "A",   "PO", "E"};
    return headings[index(c)];
}
inline constexpr const char* headingOf(PitcherColumn c) {
    constexpr const char* headings[] = {"",  "G", "GS", "CG", "SHO", "W",  "L",  "S", "IP",
                                        "H", "R", "ER", "BB", "HB",  "SO", "WP", "BK"};
    return headings[index(c)];
}
inline constexpr const char* headingOf(LineRow r) {
    constexpr const char* headings[] = {"", "Runs", "Hits", "Errors", "LOB", "Opp. Runs"};
    return headings[index(r)];
}

namespace detail {
template <typename Name, std::size_t N> constexpr std::array<Name, N> inOrder() {
    std::array<Name, N> all{};
    for (std::size_t i = 0; i < N; ++i) {
        all[i] = static_cast<Name>(i + 1);
    }
    return all;
}
} // namespace detail

// Every column and row in its order: the order of the entry grids, of the journal's lines and
// of the block itself.
inline constexpr auto AllBatterColumns = detail::inOrder<BatterColumn, GameState::BatterColumns>();
inline constexpr auto AllPitcherColumns =
    detail::inOrder<PitcherColumn, GameState::PitcherColumns>();
inline constexpr auto AllLineRows = detail::inOrder<LineRow, GameState::LineRows>();

// The columns from `first` to `last`, both included, in their order.
inline constexpr std::span<const BatterColumn> columnsFrom(BatterColumn first, BatterColumn last) {
    return std::span(AllBatterColumns).subspan(index(first) - 1, index(last) - index(first) + 1);
}
inline constexpr std::span<const PitcherColumn> columnsFrom(PitcherColumn first,
                                                            PitcherColumn last) {
    return std::span(AllPitcherColumns).subspan(index(first) - 1, index(last) - index(first) + 1);
}

// One line of a grid (a player's, or the team's totals), of any element type, read by name:
// `at(game.BatterTotals, BatterColumn::AB)`.
template <typename T>
constexpr T& at(std::array<T, GameState::BatterColumns + 1>& line, BatterColumn c) {
    return line[index(c)];
}
template <typename T>
constexpr const T& at(const std::array<T, GameState::BatterColumns + 1>& line, BatterColumn c) {
    return line[index(c)];
}
template <typename T>
constexpr T& at(std::array<T, GameState::PitcherColumns + 1>& line, PitcherColumn c) {
    return line[index(c)];
}
template <typename T>
constexpr const T& at(const std::array<T, GameState::PitcherColumns + 1>& line, PitcherColumn c) {
    return line[index(c)];
}
template <typename T> constexpr T& at(std::array<T, GameState::LineRows + 1>& rows, LineRow r) {
    return rows[index(r)];
}
template <typename T>
constexpr const T& at(const std::array<T, GameState::LineRows + 1>& rows, LineRow r) {
    return rows[index(r)];
}

// A roster slot of the grids (1 to GameState::Slots) or an inning of the line score (1 to
// GameState::Innings), as the arrays are indexed.
using Slot = std::size_t;
using Inning = std::size_t;

// The numbers 1 to `last` for a range-for. (Not std::views::iota: the fuzzing's clang does
// not build it with this standard library.)
class OneUpTo {
  public:
    class Iterator {
      public:
        explicit constexpr Iterator(std::size_t n) : n_(n) {}
        constexpr std::size_t operator*() const { return n_; }
        constexpr Iterator& operator++() {
            ++n_;
            return *this;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;

      private:
        std::size_t n_;
    };
    explicit constexpr OneUpTo(std::size_t last) : last_(last) {}
    constexpr Iterator begin() const { return Iterator(1); }
    constexpr Iterator end() const { return Iterator(last_ + 1); }

  private:
    std::size_t last_;
};

// The slots 1 to `count`, none for a count below 1 and at most the block's 80.
inline OneUpTo slotsUpTo(int count) {
    return OneUpTo(static_cast<Slot>(std::clamp(count, 0, GameState::Slots)));
}
// The slots of the players the game state holds (RosterCount of them).
inline OneUpTo rosterSlots(const GameState& g) {
    return slotsUpTo(static_cast<int>(g.RosterCount));
}
// The innings 1 to `count`, none for a count below 1 and at most the line score's 40.
inline OneUpTo inningsUpTo(int count) {
    return OneUpTo(static_cast<Inning>(std::clamp(count, 0, GameState::Innings)));
}

// One player's line of the game, by name: `batter(game, slot, BatterColumn::AB)`.
inline std::int16_t& batter(GameState& g, Slot slot, BatterColumn c) {
    return at(g.BatterGame[slot], c);
}
inline std::int16_t batter(const GameState& g, Slot slot, BatterColumn c) {
    return at(g.BatterGame[slot], c);
}
inline std::int16_t& pitcher(GameState& g, Slot slot, PitcherColumn c) {
    return at(g.PitcherGame[slot], c);
}
inline std::int16_t pitcher(const GameState& g, Slot slot, PitcherColumn c) {
    return at(g.PitcherGame[slot], c);
}
inline std::int16_t& batterTotal(GameState& g, BatterColumn c) {
    return at(g.BatterTotals, c);
}
inline std::int16_t batterTotal(const GameState& g, BatterColumn c) {
    return at(g.BatterTotals, c);
}
inline std::int16_t& pitcherTotal(GameState& g, PitcherColumn c) {
    return at(g.PitcherTotals, c);
}
inline std::int16_t pitcherTotal(const GameState& g, PitcherColumn c) {
    return at(g.PitcherTotals, c);
}

// True when the slot's batting or pitching line, or its innings, holds anything.
inline bool holdsLine(const GameState& g, Slot slot) {
    const auto nonZero = [](auto v) { return v != 0; };
    return std::ranges::any_of(g.BatterGame[slot], nonZero) ||
           std::ranges::any_of(g.PitcherGame[slot], nonZero) || g.PitcherInnings[slot] != 0;
}

// The line score by name: `lineScore(game, LineRow::Runs, 9)`, `lineTotal(game, LineRow::Hits)`.
inline std::int16_t& lineScore(GameState& g, LineRow r, Inning inning) {
    return g.LineScore[index(r)][inning];
}
inline std::int16_t lineScore(const GameState& g, LineRow r, Inning inning) {
    return g.LineScore[index(r)][inning];
}
inline std::int16_t& lineTotal(GameState& g, LineRow r) {
    return at(g.LineTotals, r);
}
inline std::int16_t lineTotal(const GameState& g, LineRow r) {
    return at(g.LineTotals, r);
}

} // namespace il::domain

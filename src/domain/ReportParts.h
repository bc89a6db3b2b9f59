#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "domain/GameColumns.h"

namespace il {
class TeamFile;
} // namespace il

namespace il::domain {

// What the short box score and the game statistics report print alike.
namespace report {

// The blanks that start a line at printer column `column`.
inline std::string atColumn(int column) {
    return std::string(static_cast<std::size_t>(std::max(column - 1, 0)), ' ');
}

// `text` with blanks after it up to `width` characters; a longer text is kept whole.
inline std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width) {
        out.append(width - out.size(), ' ');
    }
    return out;
}

// The innings a report prints: the game's count, kept to the line score's 0 to 40.
domain::Inning playedInnings(const GameState& game);

// `RosterNames` and `RosterCount` from the roster the team file was opened with.
void takeRosterNames(const TeamFile& team, GameState& game);

} // namespace report

} // namespace il::domain

#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "domain/game/GameColumns.h"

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

// What a print run of the game holds, for the printer to name it by: `report` ("box score"),
// the team, "vs" (a home game) or "at" (an away one) and the opponent, as `games` lists it.
std::string runTitle(std::string_view report, const GameState& game);

// The game's lines moved to follow their players onto the roster the team file was opened
// with (domain::followRoster): slot n is then the roster's player n, and the slots after the
// roster's players hold the game's players it no longer has, with their lines.
void followTeamRoster(const TeamFile& team, GameState& game);

} // namespace report

} // namespace il::domain

#pragma once

#include "domain/roster/PlayerFields.h"

namespace il::domain {

// A player as the team data base's Add sets him up before anything is typed: every field
// blank, bats and throws right.
inline constexpr char NewPlayerHand = 'R';
PlayerFields newPlayerFields();

// The last field of a player's identity: the form's two answers, his number, names, hands and
// position (fields 1 to 9). Every field after it belongs to one season.
inline constexpr int LastIdentityField = field::Position;

// The player as a new season starts him: his identity as it stood, every season field as a
// new player's (blank, so that the figures read as zero).
PlayerFields nextSeasonFields(const PlayerFields& lastSeason);

} // namespace il::domain

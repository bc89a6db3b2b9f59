/*
 * Builds a player's starting fields: nextSeasonFields begins with the set newPlayerFields makes
 * and copies the identity over it.
 */
#include "domain/roster/NewPlayer.h"

namespace il::domain {

PlayerFields newPlayerFields() {
    PlayerFields fields{};
    fields[field::Bats].assign(1, NewPlayerHand);
    fields[field::Throws].assign(1, NewPlayerHand);
    return fields;
}

PlayerFields nextSeasonFields(const PlayerFields& lastSeason) {
    PlayerFields fields = newPlayerFields();
    // Counts from 1, so element 0 keeps the new player's value.
    for (int number = 1; number <= LastIdentityField; ++number) {
        fields[static_cast<std::size_t>(number)] = lastSeason[static_cast<std::size_t>(number)];
    }
    return fields;
}

} // namespace il::domain

#pragma once

namespace il {
struct Services;
}

namespace il::entry {

// The entry programs' error handler: the error number in a box at the foot of the screen,
// then, after Esc, back to the update hub with the game state as it stands, so that nothing
// entered for the game is lost.
[[noreturn]] void reportEntryError(Services& sv, int errorNumber);

} // namespace il::entry

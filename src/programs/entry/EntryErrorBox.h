#pragma once

namespace il {
struct Services;
class RuntimeError;
} // namespace il

namespace il::entry {

// The entry programs' error handler: the error's reason to the error log, its number in a box
// at the foot of the screen, then, after Esc, back to the update hub with the game state as it
// stands, so that nothing entered for the game is lost.
[[noreturn]] void reportEntryError(Services& sv, const RuntimeError& error);

} // namespace il::entry

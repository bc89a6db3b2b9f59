#pragma once

#include <span>
#include <string>

namespace il {
struct Services;
struct GameState;
} // namespace il

namespace il::teamupdate {

struct OptionBox;
struct NameFields;

// How a section of the team update screen was left.
enum class Leaving {
    Onward,       // Tab or Enter: the next section in order
    ToSavePrompt, // Esc
};

// An option box: the bar starts on the first option whatever the game state holds; Space
// moves it, and Tab, Enter or Esc store the option under it in the box's field.
Leaving chooseOption(Services& sv, GameState& game, const OptionBox& box);

// The umpires' or the scorers' fields, one after another; `names` are their stored names.
Leaving enterNames(Services& sv, const NameFields& fields, std::span<std::string> names);

// How the innings question ended.
enum class InningsAnswer {
    Taken,   // Enter with 0 to 40: GameInnings holds it
    Skipped, // Tab: GameInnings as it was
    Dropped, // Esc: GameInnings is 0
};
InningsAnswer askGameInnings(Services& sv, GameState& game);
// Waits for a digit 1 to 9 and stores it in StandardInnings.
void askStandardInnings(Services& sv, GameState& game);

} // namespace il::teamupdate

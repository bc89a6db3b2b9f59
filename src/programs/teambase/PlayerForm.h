#pragma once

namespace il {

struct TeamBase;

// How the player form was left.
namespace formend {
inline constexpr int Save = 0;       // "Save Player" answered Y and the save checks passed
inline constexpr int PlayerMenu = 1; // "Player Menu" answered Y: nothing is saved
} // namespace formend

// Draws the player data form for the fields in tb.fields (a new player's are empty).
void drawPlayerForm(TeamBase& tb);

// Draws and runs the form from field 3 until the player is to be saved or the user leaves
// through "Player Menu"; returns formend::Save or formend::PlayerMenu. tb.fields hold the
// entered values; tb.EditedPlayer is the roster position of the player on the form (for a
// new player the position after the last), whose own number may be used again.
int runPlayerForm(TeamBase& tb);

} // namespace il

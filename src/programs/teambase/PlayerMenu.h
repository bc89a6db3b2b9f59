#pragma once

namespace il {

struct TeamBase;

// The player menu of the team the Team Menu chose or named: a new team's file is set up
// first and its players added; then the Modification Menu adds, modifies, deletes and prints
// players, prints the team, erases the team's data or deletes the team, until "Team Menu".
// Every change is written to the team file whole.
void runPlayerMenu(TeamBase& tb);

// The PlayerMenuChoice values.
namespace menuchoice {
inline constexpr int Add = 1;
inline constexpr int Modify = 2;
inline constexpr int Delete = 3;
inline constexpr int PrintPlayer = 4;
inline constexpr int PrintTeam = 5;
inline constexpr int ListLeft = 8; // Esc in the player list
inline constexpr int TeamMenu = 9;
inline constexpr int DeleteTeam = 10;
inline constexpr int EraseTeamData = 11;
} // namespace menuchoice

} // namespace il

#pragma once

namespace il {

struct TeamBase;

// The Team Menu: the league's teams over the league team list screen, a highlight to choose
// one (mode 2) and a line to type a new name (mode 1, Tab switches). Leaves TeamMenuMode 0
// after Esc, 2 with an existing team whose file the file check has found, or 1 with a new
// name (which the set-up of its file puts into the league team list); TeamName,
// TeamFileBase, TeamDrive, TeamPath and TeamFileName are set for the team.
void showTeamMenu(TeamBase& tb);

} // namespace il

#pragma once

namespace il {

struct TeamBase;

// A new team's file: unless a drive was typed with the name, asks for the drive and the
// subdirectory path until the user says the drive is ready; then formats the file's 481
// records with the flickering message and puts the name into the league team list.
// ErrorContext is 2 while this runs, so that a failure leaves the name out of the list.
void setUpNewTeamFile(TeamBase& tb);

// Removes the team when its roster is marked (Delete Team, or no players): takes the name out
// of the league team list and then deletes the team file, except after a failed formatting,
// when the file is left as it is. The list is written first, so that a failure leaves the team
// in the list with its file.
void removeTeamIfMarked(TeamBase& tb);

} // namespace il

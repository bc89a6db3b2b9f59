#pragma once

#include <string>

#include "common/DataFileCheck.h"

namespace il {

struct Services;

// How the team selection list was left.
struct TeamSelection {
    static constexpr int Chosen = 2;    // Enter on a team
    static constexpr int Cancelled = 0; // Esc

    int result = Cancelled;
    std::string selectedTeam; // 14 characters as held in the league list, when chosen
};

// The main menu's team selection: the league team list screen with a highlight moved by the
// cursor keys and the clock running. Enter chooses the highlighted team and empties the drive
// and path that the following team-file check starts from; Enter on an empty list only beeps.
TeamSelection selectTeam(Services& sv, FileCheck& check);

} // namespace il

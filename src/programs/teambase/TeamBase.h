#pragma once

#include <cstdint>
#include <string>

#include "common/DataFileCheck.h"
#include "data/GameState.h"
#include "data/LeagueTeamList.h"
#include "domain/roster/PlayerFields.h"
#include "domain/roster/Roster.h"
#include "domain/stats/PlayerFigures.h"
#include "programs/teambase/TeamBaseColours.h"
#include "services/Services.h"

namespace il {

// The team data base: the Team Menu, the team files, the player menu and form, the reports.
void runTeamBase(ProgramContext& ctx);

// What the Team Menu leaves in TeamMenuMode, and what the main loop runs on.
namespace teammenu {
inline constexpr int Leave = 0;    // Esc: back to the main menu
inline constexpr int NewTeam = 1;  // a new name was typed: its team file is set up first
inline constexpr int Existing = 2; // a team of the list was chosen
} // namespace teammenu

// What the error handler does besides showing the error.
namespace errorcontext {
inline constexpr int Normal = 0;
inline constexpr int Formatting = 2; // a new team file is being formatted
inline constexpr int Printing = 24;
} // namespace errorcontext

// The choice positions of the player form's choice fields; they live for the whole run, so a
// new form shows the choice where the last one left it.
struct ChoicePositions {
    int SaveChoice = 1;   // 1 "N", 2 "Y"
    int MenuChoice = 1;   // 1 "N", 2 "Y"
    int BatsChoice = 1;   // 1 "L", 2 "R", 3 "S"
    int ThrowsChoice = 1; // 1 "L", 2 "R"
};

// The records all of TLX02 works on, set up at start-up and kept for the run.
struct TeamBase {
    explicit TeamBase(Services& services) : sv(services) {}

    Services& sv;

    // The scheme in use and the switch between the two.
    ColourScheme colours;
    std::int16_t Monochrome = 0;
    // The split batting lines are kept in the team file but never shown, edited or printed.
    static constexpr std::int16_t SplitStatistics = False;
    std::int16_t LaserPrinter = True;

    // The team being worked on.
    std::string TeamName;     // 14 characters, blank-padded
    std::string TeamFileBase; // its first 8 characters
    std::string TeamDrive;    // empty, or a letter and ":"
    std::string TeamPath;     // empty, or a path beginning and ending with "\"
    std::string TeamFileName; // TeamDrive + TeamPath + TeamFileBase + ".TEM"
    int TeamMenuMode = teammenu::NewTeam;
    int ErrorContext = errorcontext::Normal;

    // The league team list, and where the file check found it (its drive and path carry
    // over from one Team Menu to the next).
    LeagueTeamList league;
    std::string leagueFileName;
    FileCheck leagueCheck;

    // The roster of the team in the player menu.
    domain::Roster roster;
    int HighestBlock = domain::Roster::NoBlock;
    int SelectedPlayer = 0;
    int PlayerMenuChoice = 0;

    // The player form.
    domain::PlayerFields fields;
    int EditedPlayer = 0;
    ChoicePositions choices;
    // The batting figures last computed: a block whose figures cannot be computed keeps them.
    domain::BattingFigures figures;

    void use(Role fg, Role bg) const;
    // F1 while printing: stops the printer, shows the notice and returns to the main menu.
    [[noreturn]] void stopPrinting();
    // Arms F1 with stopPrinting().
    void armStopPrinting();
    // Applies the scheme `Monochrome` selects.
    void applyColourScheme() { colours.apply(Monochrome); }
};

} // namespace il

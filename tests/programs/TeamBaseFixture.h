#pragma once

#include <string>
#include <vector>

#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "data/TeamRecords.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"
#include "support/TeamBuilder.h"

namespace il::test {

// A headless system for the team data base: a league list in the data folder and drive A
// mapped to a folder of its own, where new team files are placed.
struct TeamBaseHarness : Harness {
    static constexpr const char* DriveA = "drivea";

    TeamBaseHarness() {
        env.set("INNINGLEDGER_DRIVE_A", DriveA);
        store.addFolder(DriveA);
    }

    // Runs TLX02 on the keys of `script`, typed one at a time: a short pause after each key
    // lets the program take it before the next comes, as a user types, so that a long script is
    // never cut by the keyboard's type-ahead limit.
    Run runTeamBase(std::string_view script) {
        typeSlowly(script);
        return run("TLX02");
    }

    void typeSlowly(std::string_view script) {
        std::size_t i = 0;
        while (i < script.size()) {
            std::size_t length = 1;
            if (script[i] == '{' && i + 1 < script.size() && script[i + 1] != '{') {
                length = script.find('}', i) - i + 1;
            } else if (script[i] == '{') {
                length = 2;
            }
            keys.script(script.substr(i, length));
            keys.pause(0.001);
            i += length;
        }
    }

    std::string listBytes() const { return store.contents("data/tlx01.dat"); }
    std::vector<std::string> leagueNames() {
        return LeagueTeamList::load(files, "tlx01.dat").names();
    }
    bool exists(const std::string& path) const { return store.exists(path); }

    // The team file as the data layer reads it.
    TeamFile team(const std::string& name) { return TeamFile::open(files, name); }
};

// Keys from the Team Menu to a new team's first player form: the name typed, drive A, no
// subdirectory, the drive ready.
inline std::string newTeamKeys(const std::string& name) {
    return "{Tab}" + name + "{Enter}AnY";
}

// Keys from a field of the form to "Save Player" answered Y and Enter. The first form of a
// run starts with the choice at N.
inline constexpr const char* SaveFromAnyField = "{Esc}{Space}{Enter}";
// Keys from a field of the form to "Player Menu": Esc to field 1, Tab to field 2, the choice
// turned to Y, Enter.
inline constexpr const char* LeaveFormFromAnyField = "{Esc}{Tab}{Space}{Enter}";

// John Q Smith, number 12, a shortstop who bats left and throws right, with a whole season of
// fielding, batting and pitching figures: the player the form and report tests read back.
inline TeamBuilder& addJohnSmith(TeamBuilder& team) {
    return team.player("Smith", "John", "12", "6")
        .middleName("Q")
        .hands("L", "R")
        .fielding(3, 120, 250)
        .batting({20, 80, 12, 24, 5, 1, 3, 15, 10, 14, 4, 1, 2, 1})
        .battingAverage(300)
        .pitching(2, 1, 5, 3, 1, 0, 1, "20.1", 18, 7, 6, 15)
        .pitchingTexts("3.10", "66.6", "9");
}

} // namespace il::test

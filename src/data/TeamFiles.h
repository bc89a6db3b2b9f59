#pragma once

#include <string>
#include <string_view>

namespace il {

// Every file of one team, named once from its team file's name and handed to whatever works
// on them, so that no step works a name out again. Each name is an old-style name beside the
// team file (its drive and folders kept), for "B:\TEAMS\TIGERS  .TEM":
struct TeamFiles {
    explicit TeamFiles(std::string_view teamFileName);

    std::string teamFile;       // "B:\TEAMS\TIGERS  .TEM", as given
    std::string plain;          // "TIGERS.TEM": the team file as its folder calls it
    std::string base;           // "TIGERS": the base every file of the team starts with
    std::string backup;         // "B:\TEAMS\TIGERS  .BAK": the team file before its last change
    std::string journal;        // "B:\TEAMS\TIGERS.GAMES.jsonl": the season's games
    std::string damaged;        // "B:\TEAMS\TIGERS.GAMES.damaged": journal lines set aside
    std::string intent;         // "B:\TEAMS\TIGERS.PENDING.json": a change's intent
    std::string stagedTeamFile; // "B:\TEAMS\.TIGERS.TEM.staged"
    std::string stagedBackup;   // "B:\TEAMS\.TIGERS.BAK.staged"

    // The file `name` (its last part) beside the team file.
    std::string beside(std::string_view name) const;
    // Where a change writes the new version of the file `name` beside the team file before
    // renaming it into place: ".TIGERS.BAK.staged".
    std::string staged(std::string_view name) const;
    // Where a deleted team's file `name` is kept: "TIGERS.BAK.deleted-2" beside it.
    std::string deleted(std::string_view name, int number) const;
};

inline constexpr std::string_view StagedSuffix = ".staged";
inline constexpr std::string_view IntentSuffix = ".PENDING.json";

} // namespace il

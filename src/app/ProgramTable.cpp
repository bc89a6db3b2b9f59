/*
 * Maps program names to entry functions, each with a flag saying whether the game state outlives
 * the hand-over. The dispatcher looks every name up here before it runs it.
 */
#include "app/ProgramTable.h"

#include <string>

#include "programs/entry/BatterEntry.h"
#include "programs/entry/PitcherEntry.h"
#include "programs/entry/TeamUpdate.h"
#include "programs/launcher/Launcher.h"
#include "programs/mainmenu/MainMenu.h"
#include "programs/season/SeasonUpdate.h"
#include "programs/teambase/TeamBase.h"
#include "programs/updatehub/UpdateHub.h"
#include "services/Ascii.h"

namespace il {

const std::vector<ProgramInfo>& programTable() {
    // Built once and never changed, so the pointers findProgram gives out stay valid.
    static const std::vector<ProgramInfo> table = {
        {"TLX", runLauncher, false},      {"TLX01", runMainMenu, true},
        {"TLX02", runTeamBase, false},    {"TLX03", runUpdateHub, true},
        {"TLX04", runTeamUpdate, true},   {"TLX05", runBatterEntry, true},
        {"TLX06", runPitcherEntry, true}, {"TLX07", runSeasonUpdate, true},
    };
    return table;
}

const ProgramInfo* findProgram(std::string_view name) {
    // The table's names are upper case, so only the wanted name is folded: tlx04 finds TLX04.
    const std::string wanted = toUpperAscii(std::string(name));
    for (const ProgramInfo& p : programTable()) {
        if (p.name == wanted) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace il

#include "app/ProgramTable.h"

#include <string>

#include "programs/entry/BatterEntry.h"
#include "programs/entry/PitcherEntry.h"
#include "programs/launcher/Launcher.h"
#include "programs/mainmenu/MainMenu.h"
#include "services/Ascii.h"

namespace il {

const std::vector<ProgramInfo>& programTable() {
    static const std::vector<ProgramInfo> table = {
        {"TLX", runLauncher, false},
        {"TLX01", runMainMenu, true},
        {"TLX05", runBatterEntry, true},
        {"TLX06", runPitcherEntry, true},
    };
    return table;
}

const ProgramInfo* findProgram(std::string_view name) {
    const std::string wanted = toUpperAscii(std::string(name));
    for (const ProgramInfo& p : programTable()) {
        if (p.name == wanted) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace il

#include "app/ProgramTable.h"

#include <string>

#include "programs/launcher/Launcher.h"
#include "programs/mainmenu/MainMenu.h"
#include "programs/teambase/TeamBase.h"
#include "services/Ascii.h"

namespace il {

const std::vector<ProgramInfo>& programTable() {
    static const std::vector<ProgramInfo> table = {
        {"TLX", runLauncher, false},
        {"TLX01", runMainMenu, true},
        {"TLX02", runTeamBase, false},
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

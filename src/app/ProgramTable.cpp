#include "app/ProgramTable.h"

#include <string>

#include "common/AUPPER.h"
#include "launcher/TLX.h"
#include "mainmenu/TLX01.h"

namespace il {

const std::vector<ProgramInfo>& programTable() {
    static const std::vector<ProgramInfo> table = {
        {"TLX", runTLX, false},
        {"TLX01", runTLX01, true},
    };
    return table;
}

const ProgramInfo* findProgram(std::string_view name) {
    const std::string wanted = AUPPER(std::string(name));
    for (const ProgramInfo& p : programTable()) {
        if (p.name == wanted) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace il

#include "app/ProgramTable.h"

#include <cctype>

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
    for (const ProgramInfo& p : programTable()) {
        if (p.name.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(name[i])) != p.name[i]) {
                same = false;
                break;
            }
        }
        if (same) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace il

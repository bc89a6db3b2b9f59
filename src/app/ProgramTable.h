#pragma once

#include <string_view>
#include <vector>

#include "services/Services.h"

namespace il {

struct ProgramInfo {
    std::string_view name;
    void (*entry)(ProgramContext&);
    // Programs that declare the game state carry it on to the next one; the others hand on
    // an empty block.
    bool declaresGameState;
};

// The programs of this build.
const std::vector<ProgramInfo>& programTable();
// By name, any case; nullptr when this build has no such program.
const ProgramInfo* findProgram(std::string_view name);

} // namespace il

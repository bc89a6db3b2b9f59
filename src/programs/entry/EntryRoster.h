#pragma once

#include <string_view>
#include <vector>

#include "data/TeamRecords.h"

namespace il {
class Files;
}

namespace il::entry {

// The players of the team file, from record 1 up to the end marker (at most 80; nothing past
// record 81 is read). The file is closed again before this returns. A missing or damaged file
// raises RuntimeError.
std::vector<RosterEntry> readEntryRoster(Files& files, std::string_view teamFileName);

} // namespace il::entry

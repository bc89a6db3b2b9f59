#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/Errors.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// Sets the journal's damaged lines aside (lines that do not read, and lines of another team's
// journal): each is added to TeamFiles::damaged as it stood and replaced in the journal by a
// mark naming that file, so that the journal no longer claims to hold every game before it.
// One recoverable change (TeamFileChange) of the two files; the team file is not touched.
// Returns each line set aside ("line 3: cut short (no end of line)"), none when every line
// reads, and the failures after the change's commit point in `afterCommit`.
std::vector<std::string> setAsideDamagedLines(Files& files, std::string_view teamFileName,
                                              const std::string& date,
                                              std::vector<RuntimeError>* afterCommit = nullptr);

} // namespace il::domain

#pragma once

#include <string_view>
#include <vector>

#include "services/Errors.h"

namespace il {

class Files;

// Puts a team file's backup (the copy kept before the last season update) back in its place,
// and keeps the file it replaces as the new backup, so that a restore can itself be undone
// once by restoring again. The swap is one recoverable change (TeamFileChange): a copy killed
// at any step leaves both versions on the disk and the next start finishes or undoes it, so
// the newer file is never only in a file that nothing reads. The caller has finished any
// change left pending beside the team file (domain::finishPendingChange).
//
// RuntimeError 53 when there is no backup, and nothing changes; a failure before the team
// file is replaced is raised with nothing changed. Returns the failures after it (the restore
// stands; the backup is put in place by the next start).
std::vector<RuntimeError> restoreTeamBackup(Files& files, std::string_view teamFileName);

} // namespace il

/*
 * Swaps a team file with its backup as one change, under a lock.
 */
#include "data/TeamRestore.h"

#include "data/TeamFileChange.h"
#include "data/TeamFileName.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

std::vector<RuntimeError> restoreTeamBackup(Files& files, std::string_view teamFileName) {
    auto held = files.lock(teamFileName); // from the first read to the last write
    const std::string backupName = teamBackupName(teamFileName);
    if (!files.probe(backupName)) {
        throw RuntimeError(err::FileNotFound,
                           "no backup " + backupName + " of " + std::string(teamFileName));
    }
    TeamFileChange swap(files, std::string(teamFileName), "restore");
    // Both contents are handed over before commit(), since the second read must still find the
    // team file's old bytes; after a commit it would read the backup's bytes again.
    swap.put(teamFileName, files.readWhole(backupName));
    swap.put(backupName, files.readWhole(teamFileName));
    return swap.commit();
}

} // namespace il

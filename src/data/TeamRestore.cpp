/*
 * Exchanges a team file with its backup as one change under the file's lock, so a second restore
 * undoes the first.
 */
#include "data/TeamRestore.h"

#include "data/TeamFileChange.h"
#include "data/TeamFiles.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

std::vector<RuntimeError> restoreTeamBackup(Files& files, std::string_view teamFileName) {
    auto held = files.lock(teamFileName); // from the first read to the last write
    const TeamFiles names(teamFileName);
    if (!files.probe(names.backup)) {
        throw RuntimeError(err::FileNotFound,
                           "no backup " + names.backup + " of " + std::string(teamFileName));
    }
    TeamFileChange swap(files, names, "restore");
    swap.put(names.teamFile, files.readWhole(names.backup));
    // This must still read the old team file, so the swap relies on put() leaving it in place
    // until commit().
    swap.put(names.backup, files.readWhole(names.teamFile));
    return swap.commit();
}

} // namespace il

#include "data/TeamRestore.h"

#include "data/TeamFileName.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

namespace {

std::string withExtension(std::string_view teamFileName, std::string_view extension) {
    std::string name = teamBackupName(teamFileName);
    return name.substr(0, name.size() - TeamBackupExtension.size()) + std::string(extension);
}

} // namespace

void restoreTeamBackup(Files& files, std::string_view teamFileName) {
    auto held = files.lock(teamFileName); // from the first read to the last write
    const std::string backupName = teamBackupName(teamFileName);
    if (!files.probe(backupName)) {
        throw RuntimeError(err::FileNotFound,
                           "no backup " + backupName + " of " + std::string(teamFileName));
    }
    const std::string backup = files.readWhole(backupName);
    const std::string current = files.readWhole(teamFileName);
    // The current file is first kept aside, so that until the backup holds it no step can
    // leave it only in memory.
    const std::string aside = withExtension(teamFileName, ".RST");
    files.replaceWhole(aside, current);
    files.replaceWhole(teamFileName, backup);
    files.replaceWhole(backupName, current);
    files.remove(aside);
}

} // namespace il

/*
 * Builds a team's file names by cutting the extension from the team file's plain name, adding
 * suffixes, and setting each result beside the team file.
 */
#include "data/TeamFiles.h"

#include "data/TeamFileName.h"
#include "services/Files.h"

namespace il {

namespace {

// Only the last extension goes: "A.B.TEM" gives "A.B".
std::string baseOf(const std::string& plain) {
    auto dot = plain.rfind('.');
    return dot == std::string::npos ? plain : plain.substr(0, dot);
}

} // namespace

// Members initialise in declaration order, so teamFile, plain, base and backup must stay declared
// ahead of the names built from them.
TeamFiles::TeamFiles(std::string_view teamFileName)
    : teamFile(teamFileName), plain(plainFileName(teamFileName)), base(baseOf(plain)),
      backup(teamBackupName(teamFileName)), journal(beside(base + ".GAMES.jsonl")),
      damaged(beside(base + ".GAMES.damaged")), intent(beside(base + std::string(IntentSuffix))),
      stagedTeamFile(staged(plain)), stagedBackup(staged(backup)) {}

std::string TeamFiles::beside(std::string_view name) const {
    return nameBeside(teamFile, lastNamePart(name));
}

std::string TeamFiles::staged(std::string_view name) const {
    std::string staged(1, '.');
    staged.append(plainFileName(name)).append(StagedSuffix);
    return nameBeside(teamFile, staged);
}

std::string TeamFiles::deleted(std::string_view name, int number) const {
    return beside(plainFileName(name) + ".deleted-" + std::to_string(number));
}

} // namespace il

/*
 * Makes a team file's name from the first eight characters of the team's name, and a backup's name
 * from the team file's, by working on the texts alone.
 */
#include "data/TeamFileName.h"

#include "data/LeagueTeamList.h"
#include "services/Errors.h"

namespace il {

std::string teamFileBase(std::string_view teamName) {
    return LeagueTeamList::padded(teamName).substr(0, TeamFileBaseLength);
}

std::string teamFileName(std::string_view drive, std::string_view path, std::string_view teamName) {
    // The whole name is searched before it is cut to eight characters, so a separator further
    // along is refused too.
    if (teamName.find_first_of("/\\") != std::string_view::npos) {
        throw RuntimeError(err::BadFileName,
                           "team name \"" + std::string(teamName) + "\" holds a folder separator");
    }
    std::string base = teamFileBase(teamName);
    if (base.find_first_not_of(". ") == std::string::npos) {
        throw RuntimeError(err::BadFileName,
                           "team name \"" + std::string(teamName) + "\" names no team file");
    }
    return std::string(drive) + std::string(path) + base + std::string(TeamFileExtension);
}

std::string teamBackupName(std::string_view teamFileName) {
    // The extension is the part after the last point of the file name itself, not of a folder.
    auto nameStart = teamFileName.find_last_of(":\\/");
    auto point = teamFileName.rfind('.');
    // In "B:\TEAMS.OLD\EAGLES" the last point lies before the last separator, so the whole name is
    // the stem and ".BAK" is added to it.
    bool hasExtension = point != std::string_view::npos &&
                        (nameStart == std::string_view::npos || point > nameStart);
    std::string_view stem = hasExtension ? teamFileName.substr(0, point) : teamFileName;
    return std::string(stem) + std::string(TeamBackupExtension);
}

} // namespace il

#pragma once

#include <string>
#include <string_view>

namespace il {

inline constexpr std::string_view TeamFileExtension = ".TEM";
inline constexpr int TeamFileBaseLength = 8;

// The first eight characters of a team's name, blank-padded: "OWLS" gives "OWLS    ". Two
// teams whose names agree in their first eight characters share one team file.
std::string teamFileBase(std::string_view teamName);

// drive + path + teamFileBase(teamName) + ".TEM", for example "B:" "\TEAMS\" "EAGLES  .TEM".
// A team name that holds "/" or "\", or whose base is only dots and blanks, names no file of
// its own and is refused with RuntimeError 52.
std::string teamFileName(std::string_view drive, std::string_view path, std::string_view teamName);

inline constexpr std::string_view TeamBackupExtension = ".BAK";

// The name of the copy of a team file kept beside it from before its last season update: the
// same drive, path and base with the extension ".BAK" ("B:\TEAMS\EAGLES  .BAK"); a name
// without an extension gets it added.
std::string teamBackupName(std::string_view teamFileName);

} // namespace il

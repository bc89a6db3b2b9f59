#pragma once

#include <string_view>

namespace il {

class Files;

// Puts a team file's backup (the copy kept before the last season update) back in its place,
// and keeps the file it replaces as the new backup, so that a restore can itself be undone
// once by restoring again. Each file is replaced whole; a failure at any step leaves both
// versions on the disk (at worst one of them also under the name with ".RST"). RuntimeError
// 53 when there is no backup, and nothing changes.
void restoreTeamBackup(Files& files, std::string_view teamFileName);

} // namespace il

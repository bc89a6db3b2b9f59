#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace il {
class Files;
struct TeamFiles;
} // namespace il

namespace il::domain {

// Finishes or undoes what a change of the team file's files (TeamFileChange) left beside it
// when its copy of the system was killed or its disk failed half way: a change with an intent
// file as that file says (finishPendingIntent); a season update, whose intent is its journal
// line, finished once that line is whole on the disk (its staged team file renamed into place
// when it is the file the line makes, the backup too) and undone otherwise (its staged files
// removed, its line cut short taken back). Then the team file is caught up with its journal
// (JournalCatchUp): the season updates at the journal's end whose team file's name was lost to
// a crash are added into it again from their lines. Made under the folder's lock. Returns what
// was done (or why a catch-up was not made, nothing changed), nothing when nothing was left; a
// step that fails raises its RuntimeError.
std::optional<std::string> finishPendingChange(Files& files, const TeamFiles& names);
std::optional<std::string> finishPendingChange(Files& files, std::string_view teamFileName);

// Its first half alone, for the season update, which catches the team file up itself with the
// team file and the journal's last line it reads anyway (JournalCatchUp): what a copy left
// beside the team file.
std::optional<std::string> finishLeftChange(Files& files, const TeamFiles& names);

// finishPendingChange for every team file that has something left beside it in the folder of
// `nameInFolder`, as every program and command (but `check`) does first on its folders.
// Returns what was done and, for a change that could not be finished now, why (it is tried
// again the next time).
std::vector<std::string> finishPendingChanges(Files& files, std::string_view nameInFolder);

// What is left in the folder of `nameInFolder` by changes cut short, for `check`: each file
// with what it is ("an interrupted restore of TIGERS.TEM; the next command finishes or undoes
// it").
struct Leftover {
    std::string file;
    std::string what;
};
std::vector<Leftover> leftoverChanges(Files& files, std::string_view nameInFolder);

} // namespace il::domain

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/journal/GameJournal.h"
#include "services/Errors.h"

namespace il {
class Files;
struct TeamFiles;
} // namespace il

namespace il::domain {

// A season update stands once its journal line is whole on the disk (its commit point), and
// the renames after it are not synced: a crash can lose the team file's new name, and with it
// the names of the updates after it, while their lines stay. The journal then ends in season
// updates the team file does not hold, the first of them made from the team file as it
// stands. Each is added into it again from its line (the same season addition, its players at
// their roster slots) and taken only when the result is the file the line names by its totals
// digest.
//
// Not every such journal is one: a restore puts the file before the last update back, and
// keeps the file it replaces as the backup. A crash leaves the backup of the state it goes back
// to (none, the team file as it stands, or the backup of the change before the updates lost);
// a restore leaves the file it replaced, which is none of these, and nothing is caught up.
struct JournalCatchUp {
    std::vector<JournalRecord> updates; // the season updates behind, oldest first (one or more)
    std::string teamFile;               // what they make of the team file as it stands
    std::string backup;                 // the team file before the last of them
    // Why the updates cannot be put in (the team file is then left as it is): a line that does
    // not make the file it names, a player of it not on the roster. Empty when they can.
    std::string disagreement;
};

// The updates the team file `teamBytes` (its digest `teamDigest`) is behind its journal, read
// beside the team file of `names`, given the journal's last whole line as read (`last`: nothing
// when there is none or it does not read). Nothing when the team file is the one the journal's
// last change made (the look then costs nothing), when it is none the journal's last season
// updates were made from, or after a restore.
std::optional<JournalCatchUp> journalCatchUp(Files& files, const TeamFiles& names,
                                             const std::string& teamBytes,
                                             const std::string& teamDigest,
                                             const std::optional<JournalRecord>& last);

// The same with the team file and the journal's last whole line read here, for `check` and for
// every change of the team but the season update (finishPendingChange). Nothing where there is
// no team file or no journal.
std::optional<JournalCatchUp> journalCatchUp(Files& files, const TeamFiles& names);

// The caught-up team file and its backup put in place as one recoverable change (with an intent
// file of its own: the journal holds its lines already). Returns what was done ("finished an
// interrupted season update of TIGERS.TEM: ...") and the failures after its commit point in
// `afterCommit`.
std::string putCatchUpInPlace(Files& files, const TeamFiles& names, const JournalCatchUp& caughtUp,
                              std::vector<RuntimeError>* afterCommit = nullptr);

// How `check` and the messages name the updates behind: "the season update of 2026-05-03
// (against RIVALS) in the journal's last line".
std::string updatesBehindText(const JournalCatchUp& caughtUp);

} // namespace il::domain

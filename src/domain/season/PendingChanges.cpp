#include "domain/season/PendingChanges.h"

#include <memory>
#include <set>

#include "data/FileDigest.h"
#include "data/TeamFileChange.h"
#include "data/TeamFiles.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalEnd.h"
#include "domain/journal/JournalLineFormat.h"
#include "domain/season/SeasonClose.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

namespace {

constexpr std::string_view IntentEnd = ".PENDING.json";
constexpr std::string_view StagedEnd = ".staged";
constexpr std::string_view TeamEnd = ".TEM";
constexpr std::string_view BackupEnd = ".BAK";
constexpr std::string_view JournalFileEnd = ".GAMES.jsonl";
constexpr std::string_view DamagedEnd = ".GAMES.damaged";

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// The team file a left-over file belongs to, by its base; nothing for other files.
std::optional<std::string> teamOfLeftover(std::string_view name) {
    if (endsWith(name, IntentEnd)) {
        return std::string(name.substr(0, name.size() - IntentEnd.size()));
    }
    if (name.size() > 1 && name.front() == '.' && endsWith(name, StagedEnd)) {
        std::string_view file = name.substr(1, name.size() - 1 - StagedEnd.size());
        for (std::string_view end : {TeamEnd, BackupEnd, JournalFileEnd, DamagedEnd}) {
            if (endsWith(file, end)) {
                return std::string(file.substr(0, file.size() - end.size()));
            }
        }
    }
    return std::nullopt;
}

// A season update cut short: its intent is the journal's last whole line.
std::string finishSeasonUpdate(Files& files, const TeamFiles& names,
                               const std::vector<std::string>& staged) {
    const std::string& stagedTeam = names.stagedTeamFile;
    const std::string& stagedBackup = names.stagedBackup;
    const bool haveStagedTeam = files.probe(stagedTeam);
    const std::string onDisk =
        files.probe(names.teamFile) ? fileDigest(files.readWhole(names.teamFile)) : std::string();
    const std::string& journalName = names.journal;
    std::unique_ptr<StoredFile> journal;
    JournalEnd end;
    std::optional<JournalRecord> last;
    if (files.probe(journalName)) {
        journal = files.open(journalName);
        end = readJournalEnd(*journal);
        try {
            last = journalRecordFromJson(readJournalLine(end.lastLine));
        } catch (const std::exception&) {
        }
    }
    const std::string& team = names.plain;
    const bool committed =
        !haveStagedTeam && last && last->totalsDigest == onDisk && last->previousDigest != onDisk;
    if (committed) {
        if (files.probe(stagedBackup)) {
            // The backup is the team file the line was made from, or it is not this update's.
            if (fileDigest(files.readWhole(stagedBackup)) != last->previousDigest) {
                throw RuntimeError(err::BadRecordNumber,
                                   "the interrupted season update of " + team +
                                       " does not agree with the files (its staged backup " +
                                       plainFileName(stagedBackup) +
                                       " is not the team file its journal line was made from); "
                                       "nothing of it was finished: look at the files, then "
                                       "remove " +
                                       plainFileName(stagedBackup));
            }
            files.rename(stagedBackup, names.backup);
            files.syncFolder(names.teamFile);
        }
        return "finished an interrupted season update of " + team;
    }
    if (journal && haveStagedTeam) {
        // The update's own line, when it got there, and whatever it left cut short after it:
        // the journal was whole when its files were staged.
        const bool ours = last && last->previousDigest == onDisk &&
                          last->totalsDigest == fileDigest(files.readWhole(stagedTeam));
        const std::int64_t keep = ours ? end.lastLineStart : end.wholeEnd;
        if (keep < end.size) {
            journal->truncate(keep);
            journal->sync();
        }
        if (keep == 0) {
            journal.reset();
            files.remove(journalName); // made by the update: an empty journal holds nothing
        }
    }
    for (const std::string& name : staged) {
        if (files.probe(name)) {
            files.remove(name);
        }
    }
    return "undid an interrupted season update of " + team;
}

} // namespace

std::optional<std::string> finishPendingChange(Files& files, const TeamFiles& names) {
    auto held = files.lock(names.teamFile);
    PendingChange left = findPendingChange(files, names);
    if (left.empty()) {
        return std::nullopt;
    }
    if (left.intentFile) {
        return finishPendingIntent(files, names);
    }
    const std::string stagedTeam = plainFileName(names.stagedTeamFile);
    const std::string stagedBackup = plainFileName(names.stagedBackup);
    for (const std::string& name : left.staged) {
        std::string_view part = lastNamePart(name);
        if (part == stagedTeam || part == stagedBackup) {
            return finishSeasonUpdate(files, names, left.staged);
        }
    }
    // Staged by a change that never wrote its intent: it never began.
    for (const std::string& name : left.staged) {
        files.remove(name);
    }
    return "removed the files of a change of " + names.plain + " that never began";
}

std::optional<std::string> finishPendingChange(Files& files, std::string_view teamFileName) {
    return finishPendingChange(files, TeamFiles(teamFileName));
}

std::vector<std::string> finishPendingChanges(Files& files, std::string_view nameInFolder) {
    std::vector<std::string> done;
    std::vector<std::string> names;
    try {
        names = files.namesBeside(nameInFolder);
    } catch (const RuntimeError&) {
        return done; // no such folder: nothing was left there
    }
    // A close-season first: it moves the team files whose own changes the rest finishes.
    try {
        if (std::optional<std::string> what = finishSeasonClose(files, nameInFolder)) {
            done.push_back(*what);
            names = files.namesBeside(nameInFolder);
        }
    } catch (const RuntimeError& e) {
        done.push_back(std::string("could not finish an interrupted close-season yet: ") +
                       e.what());
    }
    std::set<std::string> teams;
    for (const std::string& name : names) {
        if (std::optional<std::string> team = teamOfLeftover(lastNamePart(name))) {
            teams.insert(*team);
        }
    }
    for (const std::string& team : teams) {
        const std::string teamFileName = nameBeside(nameInFolder, team + std::string(TeamEnd));
        try {
            if (std::optional<std::string> what = finishPendingChange(files, teamFileName)) {
                done.push_back(*what);
            }
        } catch (const RuntimeError& e) {
            done.push_back("could not finish an interrupted change of " + team +
                           std::string(TeamEnd) + " yet: " + e.what());
        }
    }
    return done;
}

std::vector<Leftover> leftoverChanges(Files& files, std::string_view nameInFolder) {
    std::vector<Leftover> found;
    std::vector<std::string> names;
    try {
        names = files.namesBeside(nameInFolder);
    } catch (const RuntimeError&) {
        return found;
    }
    const std::string next = "; the next command on the league finishes or undoes it";
    for (const std::string& part : seasonCloseLeftovers(files, nameInFolder)) {
        found.push_back({part, "a file of an interrupted close-season" + next});
    }
    for (const std::string& name : names) {
        const std::string part(lastNamePart(name));
        std::optional<std::string> team = teamOfLeftover(part);
        if (team && endsWith(part, IntentEnd)) {
            const TeamFiles teamFiles(nameBeside(nameInFolder, *team + std::string(TeamEnd)));
            const std::optional<std::string> refused = pendingDisagreement(files, teamFiles);
            found.push_back({part, "an interrupted " + pendingOperation(files, teamFiles) + " of " +
                                       *team + std::string(TeamEnd) +
                                       (refused ? "; " + *refused : next)});
        } else if (team) {
            found.push_back({part, "a file of an interrupted change of " + *team +
                                       std::string(TeamEnd) + next});
        } else if (part.size() > 1 && part.front() == '.' && endsWith(part, StagedEnd)) {
            found.push_back({part, "a file of a change that never began" + next});
        } else if (isReplaceLeftover(part)) {
            found.push_back({part, "left by a replace that was cut short; the next write in "
                                   "the folder removes it"});
        } else if (endsWith(part, ".RST")) {
            found.push_back({part, "a team file kept by an interrupted restore of an earlier "
                                   "version: compare it with the team file and its backup"});
        }
    }
    return found;
}

} // namespace il::domain

#include "domain/season/PendingChanges.h"

#include <memory>
#include <set>

#include "data/FileDigest.h"
#include "data/TeamFileChange.h"
#include "data/TeamFileImage.h"
#include "data/TeamFiles.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalEnd.h"
#include "domain/journal/JournalLineFormat.h"
#include "domain/season/JournalCatchUp.h"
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

[[noreturn]] void backupDisagrees(const std::string& team, const std::string& stagedBackup) {
    throw RuntimeError(err::BadRecordNumber,
                       "the interrupted season update of " + team +
                           " does not agree with the files (its staged backup " +
                           plainFileName(stagedBackup) +
                           " is not the team file its journal line was made from); nothing of "
                           "it was finished: look at the files, then remove " +
                           plainFileName(stagedBackup));
}

// The journal's end beside the team file, and its last whole line read (nothing when it does
// not read or there is none).
struct JournalTail {
    std::unique_ptr<StoredFile> file;
    JournalEnd end;
    std::optional<JournalRecord> last;
};

JournalTail readJournalTail(Files& files, const TeamFiles& names) {
    JournalTail tail;
    tail.file = files.openIfPresent(names.journal);
    if (tail.file) {
        tail.end = readJournalEnd(*tail.file);
        tail.last = readableLine(tail.end.lastLine, names.base);
    }
    return tail;
}

// A season update cut short, with its staged team file or its staged backup still there. Its
// intent is the journal's last whole line: once that line is whole on the disk the update
// stands. Finished when the staged team file is the file that line makes from the team file
// on the disk (renamed into place, the backup too), or when the team file is that file already
// and only its backup is left; otherwise the staged files are no change that went in: removed,
// with the line the update cut short after the last whole one. (Where the staged team file's
// name never reached the disk, finishPendingChange catches the journal's line up after this.)
std::string finishSeasonUpdate(Files& files, const TeamFiles& names) {
    const std::string& stagedTeam = names.stagedTeamFile;
    const std::string& stagedBackup = names.stagedBackup;
    const bool haveStagedTeam = files.probe(stagedTeam);
    const bool haveStagedBackup = files.probe(stagedBackup);
    const std::string onDisk =
        files.probe(names.teamFile) ? fileDigest(files.readWhole(names.teamFile)) : std::string();
    JournalTail tail = readJournalTail(files, names);
    const std::optional<JournalRecord>& last = tail.last;
    const std::string& team = names.plain;
    const bool updateLine = last && last->game && !last->previousDigest.empty() &&
                            !last->totalsDigest.empty() && !tail.end.cutShort();
    if (updateLine && haveStagedTeam && last->previousDigest == onDisk &&
        fileDigest(files.readWhole(stagedTeam)) == last->totalsDigest) {
        // The line committed it; its rename (or the backup's second name) never came.
        if (!haveStagedBackup) {
            files.link(names.teamFile, stagedBackup); // the team file the line was made from
        } else if (fileDigest(files.readWhole(stagedBackup)) != last->previousDigest) {
            backupDisagrees(team, stagedBackup);
        }
        files.rename(stagedTeam, names.teamFile);
        files.rename(stagedBackup, names.backup);
        // What the next start put in place is on the disk before any change builds on it.
        files.syncFolder(names.teamFile);
        return "finished an interrupted season update of " + team;
    }
    const bool committed =
        !haveStagedTeam && last && last->totalsDigest == onDisk && last->previousDigest != onDisk;
    if (committed && haveStagedBackup) {
        // The backup is the team file the line was made from; a second name of the team file
        // as it stands is one of an update undone half way (removed below); anything else is
        // not this update's.
        const std::string backup = fileDigest(files.readWhole(stagedBackup));
        if (backup == last->previousDigest) {
            files.rename(stagedBackup, names.backup);
            files.syncFolder(names.teamFile); // the backup's name, before any change builds on it
            return "finished an interrupted season update of " + team;
        }
        if (backup != onDisk) {
            backupDisagrees(team, stagedBackup);
        }
    }
    // Otherwise the staged files are no change that went in: the staged team file's name never
    // reached the disk, or the update never got to its line.
    if (tail.file && haveStagedTeam) {
        // The update's own line, cut short: the journal was whole when its files were staged.
        if (tail.end.cutShort()) {
            tail.file->truncate(tail.end.wholeEnd);
            tail.file->sync(); // the cut on the disk before the staged files go
        }
        if (tail.end.wholeEnd == 0) {
            tail.file.reset();
            files.remove(names.journal); // made by the update: an empty journal holds nothing
        }
    }
    for (const std::string& name : {stagedTeam, stagedBackup}) {
        if (files.probe(name)) {
            files.remove(name);
        }
    }
    // A whole line made from the team file as it stands is the update's all the same: the
    // team file is caught up from it (JournalCatchUp), as where no staged name reached the disk.
    if (!onDisk.empty() && tail.last) {
        const std::string bytes = files.readWhole(names.teamFile, TeamFileImage::MaxFileBytes);
        std::optional<JournalCatchUp> c = journalCatchUp(files, names, bytes, onDisk, tail.last);
        if (c && c->disagreement.empty()) {
            tail.file.reset();
            std::vector<RuntimeError> afterCommit;
            std::string done = putCatchUpInPlace(files, names, *c, &afterCommit);
            if (!afterCommit.empty()) {
                throw afterCommit.front(); // caught up; the rest is tried again
            }
            return done;
        }
    }
    return "undid an interrupted season update of " + team;
}

// What a copy of the system left beside the team file: an intent file, or staged files.
std::optional<std::string> finishLeftovers(Files& files, const TeamFiles& names) {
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
            return finishSeasonUpdate(files, names);
        }
    }
    // Staged by a change that never wrote its intent: it never began.
    for (const std::string& name : left.staged) {
        files.remove(name);
    }
    return "removed the files of a change of " + names.plain + " that never began";
}

} // namespace

std::optional<std::string> finishLeftChange(Files& files, const TeamFiles& names) {
    auto held = files.lock(names.teamFile);
    return finishLeftovers(files, names);
}

std::optional<std::string> finishPendingChange(Files& files, const TeamFiles& names) {
    auto held = files.lock(names.teamFile);
    std::optional<std::string> done = finishLeftovers(files, names);
    std::optional<std::string> caught;
    if (std::optional<JournalCatchUp> c = journalCatchUp(files, names)) {
        if (!c->disagreement.empty()) {
            caught = "could not finish an interrupted season update of " + names.plain + " (" +
                     updatesBehindText(*c) + "): " + c->disagreement + "; nothing was changed";
        } else {
            std::vector<RuntimeError> afterCommit;
            caught = putCatchUpInPlace(files, names, *c, &afterCommit);
            if (!afterCommit.empty()) {
                throw afterCommit.front(); // the team file is caught up; the rest is tried again
            }
        }
    }
    if (done && caught) {
        return *done + "; " + *caught;
    }
    return done ? done : caught;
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

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/TeamFiles.h"
#include "services/Errors.h"

namespace il {

class Files;
class FolderLock;
class StoredFile;

// A change of several files beside one team file (the team file, its backup, its journal),
// made so that a copy of the system killed at any step, or a disk failing at any write, sync
// or rename, leaves every file as its old or its new version, and so that the next copy to
// work on the team finishes or undoes it before anything else (finishPendingIntent here, and
// the journal's part in domain/season/PendingChanges).
//
// Every new version is written aside under its staged name (TeamFiles::staged) and synced, the team
// file's first, and the team file's staged version renamed over it is the commit point: a
// failure before it undoes everything done and is raised. After it the change stands: the
// other staged files are renamed into place, files are moved aside or removed, the league list
// changed, and a failure there is only reported (the next start finishes it).
//
// The change's intent says what it makes: the digest of the new team file, the files it puts,
// appends to (with their length before), moves and removes. It is kept in the file
// TeamFiles::intent beside the team file, written before anything else, so that the next start
// undoes the change until the team file is its new version and finishes it once it is. A
// change that puts no team file (a team's deletion) writes its intent once every new version
// is whole on the disk, and that is its commit point; it appends nothing.
//
// The season update, whose one journal line says as much with its digests, keeps its intent in
// that line alone (Intent::JournalLine), and the line is its commit point: appended and synced
// after the staged team file is whole on the disk, it says which file the update makes from
// which, so that from then on the next start finishes the update (domain/season/PendingChanges:
// the staged file renamed into place, or, where its name never reached the disk, the team file
// worked out again from the line). The renames after it need no sync of their own: one lost to
// a crash leaves what the next start finishes.
class TeamFileChange {
  public:
    enum class Intent { File, JournalLine };
    TeamFileChange(Files& files, TeamFiles names, std::string operation,
                   Intent intent = Intent::File);
    ~TeamFileChange();
    TeamFileChange(const TeamFileChange&) = delete;
    TeamFileChange& operator=(const TeamFileChange&) = delete;

    // The new version of a file beside the team file, or of the team file itself.
    void put(std::string_view name, std::string bytes);
    void putTeamFile(std::string bytes);
    // The backup's new version is the team file as it stands before the change, staged as a
    // second name of it: none of its bytes written again, and none to sync, since they are on
    // the disk already.
    void keepTeamFileAsBackup();
    // Bytes appended to a file beside the team file; cut off again when the change is undone.
    // `opened` is the file when the caller has it open already.
    void append(std::string_view name, std::string bytes,
                std::unique_ptr<StoredFile> opened = nullptr);
    // After the commit point: a file renamed to `aside`, and a file removed (either only when
    // it is there).
    void moveAside(std::string_view name, std::string_view aside);
    void remove(std::string_view name);
    // After the commit point: the team added to, or taken out of, the league list `listName`.
    void joinLeague(std::string listName, std::string teamName);
    void leaveLeague(std::string listName, std::string teamName);

    // Makes the change (under the folder's lock): stage, commit point, finish. Returns the
    // failures after the commit point (none when everything went through).
    std::vector<RuntimeError> commit();

  private:
    // A file put or appended to, its names worked out once.
    struct Put {
        std::string name; // beside the team file, as the folder calls it
        std::string bytes;
        std::string file;     // its name beside the team file (drive and folders kept)
        std::string staged;   // where its new version is written first (puts only)
        std::string sameAs{}; // keepTeamFileAsBackup: the file whose bytes these are
    };
    bool putsTeamFile() const;
    // Everything up to the commit point: what cannot be done found first, the intent and
    // every new version written aside and synced, the appends made (for Intent::JournalLine
    // their sync is the commit point).
    void stage();
    // The team file's staged version renamed over it (nothing for a change without one, whose
    // intent was its commit point): the commit point of a change with an intent file.
    void passCommitPoint();
    // After the commit point: the other files put in place, moved, removed, the league list
    // changed, the intent removed. Returns the first failure.
    std::vector<RuntimeError> finish();
    // Before the commit point: everything stage() did taken back.
    void undo();
    std::string intentText() const;

    Files& files_;
    TeamFiles names_;
    std::string operation_;
    Intent intent_;
    std::vector<Put> puts_;
    std::vector<Put> appends_;
    std::vector<std::unique_ptr<StoredFile>> appendTo_;
    std::vector<std::int64_t> appendFrom_;
    std::vector<std::pair<std::string, std::string>> moves_;
    std::vector<std::string> removals_;
    std::string leagueList_, joins_, leaves_;
    std::unique_ptr<FolderLock> listHeld_; // the league list's folder, from its read on
    std::optional<std::string> newList_;
    int appended_ = 0; // the appends made so far
    bool committed_ = false;
    bool intentWritten_ = false;
};

// What a copy of the system left of a change beside the team file: its intent
// file (when there is one) and the staged files, by name beside the team file. Found with one
// look at the folder.
struct PendingChange {
    bool intentFile = false;
    std::vector<std::string> staged;
    bool empty() const { return !intentFile && staged.empty(); }
};
PendingChange findPendingChange(Files& files, const TeamFiles& names);

// Finishes or undoes the change whose intent file is beside the team file: finished when the
// team file is the one the change makes (or the change makes none: its intent, once written,
// is the commit point), undone otherwise. Returns what was done ("finished an interrupted
// restore of TIGERS.TEM"), nothing when there was no intent file. A step that fails raises
// its RuntimeError and leaves the rest for the next try.
std::optional<std::string> finishPendingIntent(Files& files, const TeamFiles& names);

// Why the intent file beside the team file is not acted on, when it does not agree with the
// files (finishPendingIntent refuses it as it stands) or cannot be read; nothing when the next
// start finishes or undoes it.
std::optional<std::string> pendingDisagreement(Files& files, const TeamFiles& names);

// The operation named by the intent file beside the team file, for a report ("restore"), or
// "an unreadable change" when it does not read.
std::string pendingOperation(Files& files, const TeamFiles& names);

// Where the change whose intent file is beside the team file began appending to the file
// `name` (its length before), when that change has not reached its commit point: the bytes
// from there on are not yet part of the file, and go when the change is undone. Nothing when
// there is no such change, or it appends nothing to `name`; a change whose intent was cut
// short while it was written appended nothing.
std::optional<std::int64_t> uncommittedAppend(Files& files, const TeamFiles& names,
                                              std::string_view name);

} // namespace il

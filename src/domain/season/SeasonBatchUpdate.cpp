/*
 * Keeps a working copy of the team file in memory and runs each game through it, so that the game
 * files on the disk change only when commit hands everything to one TeamFileChange. Each add
 * starts from the bytes and digest the last one left, and queues its journal line. The bytes,
 * digest, roster and blocks describe one file and are replaced together by take, which is why
 * startFrom belongs before the first add.
 */
#include "domain/season/SeasonBatchUpdate.h"

#include <utility>

#include "data/GameState.h"
#include "data/TeamFileChange.h"
#include "data/TeamFileImage.h"
#include "domain/game/GameRoster.h"
#include "domain/journal/GameJournal.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonUpdateStep.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

// The lock is taken before the pending change is finished and the file read, so both see a folder
// no other holder of the lock is changing.
SeasonBatchUpdate::SeasonBatchUpdate(Files& files, std::string_view teamFileName,
                                     std::string operation, bool newTeam)
    : files_(files), names_(teamFileName), operation_(std::move(operation)),
      held_(files.lock(names_.teamFile)), newTeam_(newTeam) {
    finishPendingChange(files_, names_);
    if (!newTeam_) {
        take(files_.readWhole(names_.teamFile, TeamFileImage::MaxFileBytes));
    }
}

SeasonBatchUpdate::~SeasonBatchUpdate() = default;

void SeasonBatchUpdate::startFrom(std::string teamFile) {
    take(std::move(teamFile));
    restarted_ = true;
}

// The parameter is moved from last, since the digest, roster and blocks are all worked out from
// it.
void SeasonBatchUpdate::take(std::string teamFile) {
    currentDigest_ = totalsDigest(teamFile);
    roster_ = TeamFileImage::rosterOf(names_.teamFile, teamFile);
    blocks_ = TeamFileImage::rosterBlocksOf(names_.teamFile, teamFile);
    teamFile_ = std::move(teamFile);
}

void SeasonBatchUpdate::joinLeague(std::string listName, std::string team) {
    listName_ = std::move(listName);
    joins_ = std::move(team);
}

void SeasonBatchUpdate::add(const GameState& game, const std::string& date,
                            const GameLineNotes& notes) {
    GameState matched = game;
    std::vector<std::string> notOnRoster = followRoster(matched, roster_);
    if (!notOnRoster.empty()) {
        throw PlayersNotOnRoster(std::move(notOnRoster));
    }
    // Serves twice: put back if the addition throws, else kept as the backup for this game.
    std::string before = teamFile_;
    JournalRecord line;
    try {
        line = addGameWithLine(teamFile_, blocks_, currentDigest_, matched, roster_, names_, date,
                               notes);
    } catch (...) {
        teamFile_ = std::move(before); // as it was
        throw;
    }
    lines_ += journalLine(line);
    lines_ += '\n';
    // Moved out only after journalLine has read the record.
    currentDigest_ = std::move(line.totalsDigest);
    beforeLast_ = std::move(before);
    if (games_++ == 0) {
        firstDate_ = date;
    }
}

std::vector<SeasonUpdateNotice> SeasonBatchUpdate::commit() {
    std::vector<SeasonUpdateNotice> notices;
    if (games_ == 0 && !restarted_) {
        held_.reset();
        return notices;
    }
    // A damaged journal end is set aside first, as the first game's own update would.
    JournalForLine journal;
    if (games_ > 0) {
        journal = openJournalForLine(files_, names_, firstDate_, notices);
    }
    TeamFileChange change(files_, names_, operation_, TeamFileChange::Intent::File);
    change.putTeamFile(teamFile_);
    // After three games the backup is the file as game two left it, which exists only in memory.
    // With one game and no startFrom it is the file still on the disk. Without games the backup is
    // not touched.
    if (games_ == 1 && !restarted_) {
        change.keepTeamFileAsBackup(); // the file on the disk: a second name of it
    } else if (games_ > 0) {
        change.put(names_.backup, std::move(beforeLast_));
    }
    if (games_ > 0) {
        change.append(names_.journal, journal.lineStart + lines_, std::move(journal.file));
    }
    if (!joins_.empty()) {
        change.joinLeague(listName_, joins_);
    }
    std::vector<RuntimeError> afterCommit = change.commit();
    held_.reset();
    for (const RuntimeError& e : afterCommit) {
        notices.push_back({SeasonUpdateNotice::Kind::FailedAfterCommit, e.number(), e.what()});
    }
    return notices;
}

} // namespace il::domain

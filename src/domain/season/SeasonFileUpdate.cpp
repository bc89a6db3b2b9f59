#include "domain/season/SeasonFileUpdate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/GameState.h"
#include "data/TeamFileChange.h"
#include "data/TeamFileImage.h"
#include "data/TeamFiles.h"
#include "data/TeamRecords.h"
#include "domain/game/GameRoster.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalDamage.h"
#include "domain/journal/JournalEnd.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonUpdateStep.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

namespace {

// True when the journal's end cannot be appended to as it stands: a line cut short, or a last
// line that is not whole, is another team's, or is whole but no line of the journal (`{}`).
// The quick look goes first; the one line is read whole only when it passes, so the update
// reads as much of the journal after 500 games as after 1.
bool damagedEnd(const JournalEnd& end, const std::string& team) {
    if (end.cutShort()) {
        return true;
    }
    if (end.lastLine.empty()) {
        return false;
    }
    if (!looksWhole(end.lastLine)) {
        return true;
    }
    const std::string named = teamOfLine(end.lastLine);
    if (!named.empty() && named != cp437::toUtf8(team)) {
        return true;
    }
    return !lineDamage(end.lastLine, team).empty();
}

} // namespace

JournalForLine openJournalForLine(Files& files, const TeamFiles& names, const std::string& date,
                                  std::vector<SeasonUpdateNotice>& notices) {
    JournalForLine journal;
    journal.file = files.openIfPresent(names.journal);
    if (!journal.file) {
        return journal;
    }
    const JournalEnd end = readJournalEnd(*journal.file);
    if (!damagedEnd(end, names.base)) {
        return journal;
    }
    journal.file.reset();
    std::vector<RuntimeError> afterSetAside;
    std::string what;
    try {
        for (const std::string& line :
             setAsideDamagedLines(files, names.teamFile, date, &afterSetAside)) {
            what += (what.empty() ? "" : "; ") + line;
        }
        what = "damaged lines of " + names.journal + " set aside in " + names.damaged + ": " + what;
    } catch (const RuntimeError& e) {
        // The update goes on all the same: its line starts on a line of its own, and the
        // damaged one stays where it is for `check` to report.
        what = "damaged lines of " + names.journal + " left in place (" + e.what() + ")";
        journal.lineStart = end.cutShort() ? "\n" : "";
        journal.damagedLeftInPlace = true;
    }
    if (!afterSetAside.empty()) {
        // The journal is between its two versions: it is finished first, or the update fails
        // on the disk's error with nothing of the game written.
        try {
            finishPendingChange(files, names);
        } catch (const RuntimeError&) {
            throw afterSetAside.front();
        }
    }
    notices.push_back({SeasonUpdateNotice::Kind::JournalLinesSetAside, err::BadRecordNumber, what});
    journal.file = files.open(names.journal);
    return journal;
}

std::vector<SeasonUpdateNotice> addGameToTeamFile(Files& files, GameState& game,
                                                  const std::string& date,
                                                  const GameLineNotes& notes) {
    // No other copy of the system writes the team file, its backup or its journal from this
    // read to the last rename, so the game is added to the file as it is on the disk.
    const TeamFiles names(game.TeamFileName);
    const std::string& teamFileName = names.teamFile;
    auto held = files.lock(teamFileName);
    finishPendingChange(files, names);
    const std::string before = files.readWhole(teamFileName, TeamFileImage::MaxFileBytes);
    const std::vector<RosterEntry> roster = TeamFileImage::fromBytes(teamFileName, before).roster();
    // Each line goes to the player it was typed for, wherever the roster holds him now.
    GameState matched = game;
    std::vector<std::string> notOnRoster = followRoster(matched, roster);
    if (!notOnRoster.empty()) {
        throw PlayersNotOnRoster(std::move(notOnRoster));
    }
    SeasonUpdateStep step =
        seasonUpdateStep(before, totalsDigest(before), matched, roster, names, date, notes);

    std::vector<SeasonUpdateNotice> notices;
    JournalForLine journal = openJournalForLine(files, names, date, notices);

    // The journal line is the intent when the journal was whole before it, so that undoing the
    // update cuts the journal back to its last whole line. After a damaged end left in place
    // that would cut the damaged line too: the intent is then a file of its own, which says
    // where the update's bytes begin.
    TeamFileChange change(files, names, "season update",
                          journal.damagedLeftInPlace ? TeamFileChange::Intent::File
                                                     : TeamFileChange::Intent::JournalLine);
    change.putTeamFile(std::move(step.added.teamFile));
    change.keepTeamFileAsBackup();
    change.append(names.journal, journal.lineStart + journalLine(step.line) + "\n",
                  std::move(journal.file));
    std::vector<RuntimeError> afterCommit = change.commit();

    game = std::move(matched);
    game.RosterCount = static_cast<float>(step.added.rosterCount);
    game.SeasonUpdated = True;
    for (const RuntimeError& e : afterCommit) {
        notices.push_back({SeasonUpdateNotice::Kind::FailedAfterCommit, e.number(), e.what()});
    }
    return notices;
}

} // namespace il::domain

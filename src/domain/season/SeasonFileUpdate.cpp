#include "domain/season/SeasonFileUpdate.h"

#include <memory>
#include <optional>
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
#include "domain/season/JournalCatchUp.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonUpdateStep.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

JournalAtEnd readJournalAtEnd(Files& files, const TeamFiles& names) {
    JournalAtEnd journal;
    journal.file = files.openIfPresent(names.journal);
    if (!journal.file) {
        return journal;
    }
    journal.end = readJournalEnd(*journal.file);
    if (!journal.end.lastLine.empty()) {
        journal.last = readableLine(journal.end.lastLine, names.base);
    }
    journal.damaged = journal.end.cutShort() || (!journal.end.lastLine.empty() && !journal.last);
    // What the update goes on with of the line is whether it reads and its digests (for the
    // look at the updates behind it): its text and its game go now, before the update works
    // its files out.
    journal.end.lastLine = std::string();
    if (journal.last) {
        journal.last->game.reset();
    }
    return journal;
}

JournalForLine openJournalForLine(Files& files, const TeamFiles& names, const std::string& date,
                                  JournalAtEnd& atEnd, std::vector<SeasonUpdateNotice>& notices) {
    JournalForLine journal;
    journal.file = std::move(atEnd.file);
    if (!journal.file || !atEnd.damaged) {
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
        journal.lineStart = atEnd.end.cutShort() ? "\n" : "";
        journal.damagedLeftInPlace = true;
    }
    if (!afterSetAside.empty()) {
        // The journal is between its two versions: it is finished first, or the update fails
        // on the disk's error with nothing of the game written.
        try {
            finishLeftChange(files, names);
        } catch (const RuntimeError&) {
            throw afterSetAside.front();
        }
    }
    notices.push_back({SeasonUpdateNotice::Kind::JournalLinesSetAside, err::BadRecordNumber, what});
    journal.file = files.open(names.journal);
    return journal;
}

JournalForLine openJournalForLine(Files& files, const TeamFiles& names, const std::string& date,
                                  std::vector<SeasonUpdateNotice>& notices) {
    JournalAtEnd atEnd = readJournalAtEnd(files, names);
    return openJournalForLine(files, names, date, atEnd, notices);
}

namespace {

// The update worked out in memory from the team file as it is on the disk: its roster, the
// game's lines following their players onto it (refused with PlayersNotOnRoster, nothing
// written, when some are not there), the new file, and the digests of both, worked out
// together.
struct UpdateWorkedOut {
    UpdateWorkedOut(Files& files, const TeamFiles& names, const GameState& game)
        : before(files.readWhole(names.teamFile, TeamFileImage::MaxFileBytes)),
          roster(TeamFileImage::rosterOf(names.teamFile, before)), matched(game) {
        // Each line goes to the player it was typed for, wherever the roster holds him now.
        std::vector<std::string> notOnRoster = followRoster(matched, roster);
        if (!notOnRoster.empty()) {
            throw PlayersNotOnRoster(std::move(notOnRoster));
        }
        added = addGameToSeason(before, matched, names.teamFile);
        digests = totalsDigests(before, added.teamFile);
    }

    std::string before;
    std::vector<RosterEntry> roster;
    GameState matched;
    SeasonAddition added;
    std::pair<std::string, std::string> digests; // of the file before and after
};

} // namespace

std::vector<SeasonUpdateNotice> addGameToTeamFile(Files& files, GameState& game,
                                                  const std::string& date,
                                                  const GameLineNotes& notes) {
    // No other copy of the system writes the team file, its backup or its journal from this
    // read to the last rename, so the game is added to the file as it is on the disk.
    const TeamFiles names(game.TeamFileName);
    const std::string& teamFileName = names.teamFile;
    auto held = files.lock(teamFileName);
    finishLeftChange(files, names);
    JournalAtEnd atEnd = readJournalAtEnd(files, names);
    UpdateWorkedOut update(files, names, game);
    // The updates the journal ends in whose team file's name a crash lost are put in first:
    // the look is the team file's digest against the last line's, both at hand already.
    if (std::optional<JournalCatchUp> c =
            journalCatchUp(files, names, update.before, update.digests.first, atEnd.last);
        c && c->disagreement.empty()) {
        std::vector<RuntimeError> afterCatchUp;
        putCatchUpInPlace(files, names, *c, &afterCatchUp);
        if (!afterCatchUp.empty()) {
            throw afterCatchUp.front(); // caught up, its backup not yet in place: tried again
        }
        update = UpdateWorkedOut(files, names, game);
    }
    std::vector<SeasonUpdateNotice> notices;
    JournalForLine journal = openJournalForLine(files, names, date, atEnd, notices);

    // The line written out, and what it was made from let go before the change is made: the
    // update keeps no more than it must in memory while it writes.
    std::string lineText = journalLine(
        seasonUpdateLine(update.matched, update.roster, date, notes,
                         seasonCountsAreZero(update.before, teamFileName), names, update.digests));
    lineText.insert(0, journal.lineStart);
    lineText += '\n';
    std::string().swap(update.before);
    std::vector<RosterEntry>().swap(update.roster);

    // The journal line is the intent when the journal was whole before it, so that undoing the
    // update cuts the journal back to its last whole line. After a damaged end left in place
    // that would cut the damaged line too: the intent is then a file of its own, which says
    // where the update's bytes begin.
    TeamFileChange change(files, names, "season update",
                          journal.damagedLeftInPlace ? TeamFileChange::Intent::File
                                                     : TeamFileChange::Intent::JournalLine);
    change.putTeamFile(std::move(update.added.teamFile));
    change.keepTeamFileAsBackup();
    change.append(names.journal, std::move(lineText), std::move(journal.file));
    std::vector<RuntimeError> afterCommit = change.commit();

    game = std::move(update.matched);
    game.RosterCount = static_cast<float>(update.added.rosterCount);
    game.SeasonUpdated = True;
    for (const RuntimeError& e : afterCommit) {
        notices.push_back({SeasonUpdateNotice::Kind::FailedAfterCommit, e.number(), e.what()});
    }
    return notices;
}

} // namespace il::domain

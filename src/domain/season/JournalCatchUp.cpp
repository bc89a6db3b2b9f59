#include "domain/season/JournalCatchUp.h"

#include <algorithm>
#include <memory>

#include "data/FileDigest.h"
#include "data/GameState.h"
#include "data/TeamFileChange.h"
#include "data/TeamFileImage.h"
#include "data/TeamFiles.h"
#include "data/TeamRecords.h"
#include "domain/game/FieldText.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/JournalEnd.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonJournal.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

namespace {

bool hasDigests(const JournalRecord& r) {
    return !r.previousDigest.empty() && !r.totalsDigest.empty();
}

// The game of an update's journal line as the update added it: each line at the roster slot of
// its player (the same names and number, in roster order, as the update wrote them), the
// players of the roster without a line at zeros. Nothing when a line's player is not there.
std::optional<GameState> addedGame(const JournalGame& game, const std::vector<RosterEntry>& roster,
                                   std::string& missing) {
    std::vector<std::string> gone;
    GameState g = journalGameState(game, roster, 1, &gone, LineMatch::AsWritten);
    if (!gone.empty()) {
        missing = gone.front();
        return std::nullopt;
    }
    return g;
}

// Whether the backup is one a crash that lost the updates from `first` on could leave: none, the
// team file as it stands (the first update's second name of it, put in place), or the backup of
// the change before them (the file it was made from, or its own file where a rebuild came
// after). A restore puts the team file before the last update back and keeps the file it
// replaces as the backup, which is none of these: nothing is caught up then.
bool backupACrashLeaves(Files& files, const TeamFiles& names,
                        const std::vector<JournalRecord>& live, std::size_t first,
                        const std::string& teamDigest) {
    if (!files.probe(names.backup)) {
        return true;
    }
    const std::string backup =
        totalsDigest(files.readWhole(names.backup, TeamFileImage::MaxFileBytes));
    if (backup == teamDigest) {
        return true;
    }
    for (std::size_t i = first; i-- > 0;) {
        const JournalRecord& r = live[i];
        if (r.correction) {
            continue;
        }
        return !r.damaged() && r.setAsideInto.empty() &&
               (backup == r.previousDigest || backup == r.totalsDigest);
    }
    return false;
}

std::string gameText(const JournalGame& game) {
    const std::string opponent = unpadded(game.opponent);
    return opponent.empty() ? game.date : game.date + " (against " + opponent + ")";
}

// The updates added into `teamBytes` in turn, each held to the digest its line names.
void replay(JournalCatchUp& c, const std::string& teamBytes, const std::string& fileName) {
    std::string file = teamBytes;
    for (const JournalRecord& r : c.updates) {
        std::string missing;
        std::optional<GameState> game;
        try {
            game = addedGame(*r.game, TeamFileImage::fromBytes(fileName, file).roster(), missing);
        } catch (const RuntimeError& e) {
            missing = e.what();
        }
        if (!game) {
            c.disagreement = "the game of " + gameText(*r.game) +
                             " cannot be added again: " + missing + " not on the roster";
            return;
        }
        std::string added = addGameToSeason(file, *game, fileName).teamFile;
        if (totalsDigest(added) != r.totalsDigest) {
            c.disagreement = "the game of " + gameText(*r.game) +
                             " added again does not give the team file its line names";
            return;
        }
        c.backup = std::move(file);
        file = std::move(added);
    }
    c.teamFile = std::move(file);
}

} // namespace

std::optional<JournalCatchUp> journalCatchUp(Files& files, const TeamFiles& names,
                                             const std::string& teamBytes,
                                             const std::string& teamDigest,
                                             const std::optional<JournalRecord>& last) {
    // The one look the season update and every change of the team pay for: the journal's last
    // line is the change that made the team file, or says nothing of it.
    if (!last || !hasDigests(*last) || last->totalsDigest == teamDigest ||
        !last->setAsideInto.empty()) {
        return std::nullopt;
    }
    // Only now, where the team file is not the last line's, is the journal read whole.
    std::vector<JournalRecord> records;
    try {
        records = readJournalRecords(files, names.teamFile);
    } catch (const RuntimeError& e) {
        if (e.number() != err::BadRecordNumber) {
            throw;
        }
        return std::nullopt; // a journal of another team, or too long: `check` names it
    }
    const std::vector<JournalRecord> live = liveRecords(records, std::nullopt);
    const std::vector<std::size_t> behind = updatesBehind(live, teamDigest);
    if (behind.empty() || !backupACrashLeaves(files, names, live, behind.front(), teamDigest)) {
        return std::nullopt;
    }
    JournalCatchUp c;
    for (std::size_t i : behind) {
        c.updates.push_back(live[i]);
    }
    replay(c, teamBytes, names.teamFile);
    return c;
}

std::string updatesBehindText(const JournalCatchUp& c) {
    if (c.updates.size() == 1) {
        return "the season update of " + gameText(*c.updates.front().game) +
               " in the journal's last line";
    }
    return "the " + std::to_string(c.updates.size()) + " season updates of " +
           gameText(*c.updates.front().game) + " to " + gameText(*c.updates.back().game) +
           " at the journal's end";
}

std::optional<JournalCatchUp> journalCatchUp(Files& files, const TeamFiles& names) {
    std::string bytes;
    try {
        bytes = files.readWhole(names.teamFile, TeamFileImage::MaxFileBytes);
    } catch (const RuntimeError& e) {
        if (e.number() != err::FileNotFound) {
            throw;
        }
        return std::nullopt; // no team file: nothing for a journal to be ahead of
    }
    std::unique_ptr<StoredFile> journal = files.openIfPresent(names.journal);
    if (!journal) {
        return std::nullopt;
    }
    const JournalEnd end = readJournalEnd(*journal);
    journal.reset();
    return journalCatchUp(files, names, bytes, totalsDigest(bytes),
                          readableLine(end.lastLine, names.base));
}

std::string putCatchUpInPlace(Files& files, const TeamFiles& names, const JournalCatchUp& c,
                              std::vector<RuntimeError>* afterCommit) {
    TeamFileChange change(files, names, "season update");
    change.putTeamFile(c.teamFile);
    if (c.updates.size() == 1) {
        // The team file as it stands is the one the only update behind was made from.
        change.keepTeamFileAsBackup();
    } else {
        change.put(names.backup, c.backup);
    }
    std::vector<RuntimeError> failures = change.commit();
    if (afterCommit) {
        *afterCommit = std::move(failures);
    }
    return "finished an interrupted season update of " + names.plain + ": " + updatesBehindText(c) +
           " put into the team file from the journal";
}

} // namespace il::domain

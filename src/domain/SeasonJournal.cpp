/*
 * Keeps a team file's season totals and the journal of its games in step. Each change reads the
 * live journal records, has addGameToSeason work out the new team file in memory, and hands the
 * texts to writeTogether, the only function here that writes. A record carries digests of the
 * totals before and after its change, which is how a record whose team file was never written is
 * recognised and dropped on the next read. Taking a game out adds its negated counts and appends a
 * removal record, while a rebuild replays the remaining games from zeroed totals.
 */
#include "domain/SeasonJournal.h"

#include "data/GameState.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/GameColumns.h"
#include "domain/SeasonAddition.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

namespace {

std::vector<RosterEntry> rosterOf(std::string_view teamFile, std::string_view name) {
    return TeamFileImage::fromBytes(std::string(name), std::string(teamFile)).roster();
}

// Writes the backup, the journal and the team file in that order. When the team file cannot
// be written the journal is put back as it was, so the two do not disagree.
void writeTogether(Files& files, std::string_view teamFileName, const std::string& oldTeam,
                   const std::string& newTeam, const std::string* newJournal) {
    const std::string journal = journalFileName(teamFileName);
    // Both are read before the first write, because the undo below needs the journal's former
    // text, or the knowledge that there was none.
    const bool hadJournal = files.probe(journal);
    const std::string oldJournal = hadJournal ? files.readWhole(journal) : std::string();
    // Written from the caller's text and not from a fresh read, so the backup is the very version
    // the new file was worked out from. An error here leaves journal and team file untouched.
    files.replaceWhole(teamBackupName(teamFileName), oldTeam);
    if (newJournal) {
        files.replaceWhole(journal, *newJournal);
    }
    try {
        files.replaceWhole(teamFileName, newTeam);
    } catch (const RuntimeError&) {
        // Without a new journal (a rebuild) only the backup has been written by now, so there is
        // nothing to put back.
        if (newJournal) {
            try {
                if (hadJournal) {
                    files.replaceWhole(journal, oldJournal);
                } else {
                    // A journal created by this call is removed, not emptied, so that a later
                    // probe finds none, as before.
                    files.remove(journal);
                }
            } catch (const RuntimeError&) {
                // The team file's own error is the one to report; `check` finds the journal.
            }
        }
        // Reached even when putting the journal back failed: the inner exception ended with its
        // handler, so this rethrows the team file's error.
        throw;
    }
}

[[noreturn]] void refuse(const std::string& why) {
    throw RuntimeError(err::BadFileName, why);
}

} // namespace

// Walks back from the latest game to the first one not removed: for standard innings 9, 7, 7 with
// the last two removed it gives 9. An empty list gives 0.
int seasonStandardInnings(const std::vector<JournalGame>& games) {
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        if (!game->removed) {
            return game->standardInnings;
        }
    }
    return games.empty() ? 0 : games.back().standardInnings;
}

std::vector<JournalRecord> liveJournalRecords(Files& files, std::string_view teamFileName) {
    std::vector<JournalRecord> records = readJournalRecords(files, teamFileName);
    if (!records.empty() && files.probe(teamFileName)) {
        const std::string onDisk = totalsDigest(files.readWhole(teamFileName));
        const JournalRecord& last = records.back();
        // Both tests are needed. For a last record leading from digest A to B, a file at A means
        // the change never reached it, and the record goes. At B it did, and at any other digest
        // nothing shows that it did not, so the record stays; it also stays when A and B are
        // equal. A removal record is treated alike, which puts its game back among those not
        // removed.
        if (last.totalsDigest != onDisk && last.previousDigest == onDisk) {
            records.pop_back();
        }
    }
    return records;
}

std::vector<JournalGame> liveJournal(Files& files, std::string_view teamFileName) {
    return journalGames(liveJournalRecords(files, teamFileName));
}

void commitSeasonGame(Files& files, std::string_view teamFileName, const std::string& oldTeamFile,
                      const std::string& newTeamFile, JournalGame game) {
    std::vector<JournalRecord> records = liveJournalRecords(files, teamFileName);
    // Set here whatever the caller passed. Only a first game added to zero counts gets it, and
    // rebuildSeason and journalDisagreements rely on finding it on the first game.
    game.fromZero = journalGames(records).empty() && seasonCountsAreZero(oldTeamFile, teamFileName);
    JournalRecord added;
    added.game = std::move(game);
    // The digests must come from the same two texts that writeTogether gets, or the next read
    // would misjudge whether this record took effect.
    added.previousDigest = totalsDigest(oldTeamFile);
    added.totalsDigest = totalsDigest(newTeamFile);
    records.push_back(std::move(added));
    const std::string text = journalText(records);
    writeTogether(files, teamFileName, oldTeamFile, newTeamFile, &text);
}

GameState journalGameState(const JournalGame& game, const std::vector<RosterEntry>& roster,
                           int sign, std::vector<std::string>* missing) {
    GameState g;
    g.StandardInnings = static_cast<std::int16_t>(game.standardInnings);
    g.GameInnings = static_cast<std::int16_t>(game.gameInnings);
    // Each roster slot serves one journal line, so two lines with the same name go to two players
    // of that name, in roster order.
    std::vector<bool> taken(roster.size(), false);
    for (const JournalLine& line : game.lines) {
        std::size_t slot = 0;
        while (slot < roster.size() &&
               (taken[slot] || fitLeft(roster[slot].LastName, 17) != fitLeft(line.lastName, 17) ||
                fitLeft(roster[slot].FirstName, 12) != fitLeft(line.firstName, 12))) {
            ++slot;
        }
        // The slot counts from 0 here, so one at or past GameState::Slots has no row in the grids
        // and is treated like a player not found. Such a line is left out of the result, and named
        // only if the caller asked for it.
        if (slot == roster.size() || slot >= GameState::Slots) {
            if (missing) {
                // For a name of blanks alone find_last_not_of gives npos, and adding 1 wraps it to
                // 0, which leaves an empty text.
                missing->push_back(
                    line.lastName.substr(0, line.lastName.find_last_not_of(' ') + 1) + " " +
                    line.firstName.substr(0, line.firstName.find_last_not_of(' ') + 1));
            }
            continue;
        }
        taken[slot] = true;
        // The grids count from 1: roster entry 0 fills slot 1.
        const Slot n = slot + 1;
        for (BatterColumn c : AllBatterColumns) {
            batter(g, n, c) = static_cast<std::int16_t>(sign * at(line.batting, c));
        }
        for (PitcherColumn c : AllPitcherColumns) {
            pitcher(g, n, c) = static_cast<std::int16_t>(sign * at(line.pitching, c));
        }
        g.PitcherInnings[n] = static_cast<float>(sign * line.innings);
    }
    // Only the player lines and the two innings figures are filled in; roster names, RosterCount
    // and the totals stay as GameState starts them.
    return g;
}

std::vector<std::string> removeSeasonGame(Files& files, std::string_view teamFileName, int number,
                                          const std::string& date) {
    auto held = files.lock(teamFileName); // from the first read to the last write
    std::vector<JournalRecord> records = liveJournalRecords(files, teamFileName);
    std::vector<JournalGame> games = journalGames(records);
    // Removed games keep their place in the list, so taking one out does not renumber those after
    // it.
    if (number < 1 || number > static_cast<int>(games.size())) {
        refuse("there is no game " + std::to_string(number) + " in the journal of " +
               std::string(teamFileName));
    }
    JournalGame& game = games[static_cast<std::size_t>(number - 1)];
    if (game.removed) {
        refuse("game " + std::to_string(number) + " has already been taken out");
    }
    const std::string before = files.readWhole(teamFileName);
    std::vector<std::string> missing;
    // Players named in `missing` have no slot in the negated game, so nothing is subtracted for
    // them.
    GameState negated = journalGameState(game, rosterOf(before, teamFileName), -1, &missing);
    // The earned-run averages are worked out again with the standard game of the season that
    // is left, as a rebuild would leave them, not with the one of the game taken out.
    game.removed = true;
    // Has to follow the line above: `game` refers into `games`, so the search now skips it. With
    // games of 9 and then 7 standard innings, taking out the second gives 9.
    negated.StandardInnings = static_cast<std::int16_t>(seasonStandardInnings(games));
    const std::string after = addGameToSeason(before, negated, teamFileName).teamFile;
    JournalRecord removal;
    removal.removedGame = number;
    removal.date = date;
    removal.previousDigest = totalsDigest(before);
    removal.totalsDigest = totalsDigest(after);
    records.push_back(std::move(removal));
    const std::string journal = journalText(records);
    writeTogether(files, teamFileName, before, after, &journal);
    return missing;
}

std::string rebuildSeason(Files& files, std::string_view teamFileName, bool write) {
    auto held = files.lock(teamFileName); // from the first read to the last write
    std::vector<JournalGame> games = liveJournal(files, teamFileName);
    if (games.empty() || !games.front().fromZero) {
        refuse("the journal of " + std::string(teamFileName) +
               " does not hold every game of the season");
    }
    const std::string before = files.readWhole(teamFileName);
    const std::vector<RosterEntry> roster = rosterOf(before, teamFileName);
    std::string rebuilt = withSeasonCountsZeroed(before, teamFileName);
    bool added = false;
    for (const JournalGame& game : games) {
        if (!game.removed) {
            // Each pass adds to the text of the pass before, in journal order, so the last game
            // added is the one whose standard innings remain. Every game is matched against the
            // roster of the present file.
            rebuilt =
                addGameToSeason(rebuilt, journalGameState(game, roster, 1), teamFileName).teamFile;
            added = true;
        }
    }
    if (!added) {
        // Every game taken out: the texts are worked out once from the zero totals.
        GameState none;
        none.StandardInnings = static_cast<std::int16_t>(seasonStandardInnings(games));
        rebuilt = addGameToSeason(rebuilt, none, teamFileName).teamFile;
    }
    if (write) {
        writeTogether(files, teamFileName, before, rebuilt, nullptr);
    }
    return rebuilt;
}

std::vector<std::string> journalDisagreements(Files& files, std::string_view teamFileName) {
    std::vector<JournalGame> games = liveJournal(files, teamFileName);
    // Tested here first because rebuildSeason raises an error for such a journal, while this
    // function answers with an empty list.
    if (games.empty() || !games.front().fromZero) {
        return {};
    }
    const std::string current = files.readWhole(teamFileName);
    return seasonCountDifferences(current, rebuildSeason(files, teamFileName, false), teamFileName);
}

} // namespace il::domain

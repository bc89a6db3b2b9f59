#include "domain/season/SeasonJournal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "data/GameState.h"
#include "data/Innings.h"
#include "data/TeamFileChange.h"
#include "data/TeamFileImage.h"
#include "data/TeamFiles.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonAddition.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/Truth.h"

namespace il::domain {

namespace {

std::vector<RosterEntry> rosterOf(std::string_view teamFile, std::string_view name) {
    return TeamFileImage::fromBytes(std::string(name), std::string(teamFile)).roster();
}

[[noreturn]] void refuse(const std::string& why) {
    throw RuntimeError(err::BadFileName, why);
}

bool isChange(const JournalRecord& r) {
    return !r.damaged() && r.setAsideInto.empty();
}

// A change of the season totals: a game added or taken out. A correction of a game's details
// changes no team file, so it has no part in the chain of digests that tells which changes
// went in.
bool changesTotals(const JournalRecord& r) {
    return isChange(r) && !r.correction;
}

// The last change of the totals among `live`, if any.
std::vector<JournalRecord>::iterator lastChange(std::vector<JournalRecord>& live) {
    for (auto it = live.end(); it != live.begin();) {
        --it;
        if (changesTotals(*it)) {
            return it;
        }
    }
    return live.end();
}

// The totals worked out from the games of the complete part of `live` on the file `before`;
// nothing when the journal does not hold every game.
std::optional<std::string> rebuiltFrom(const std::string& before,
                                       const std::vector<JournalRecord>& live,
                                       std::string_view teamFileName) {
    std::optional<std::size_t> from = completeFrom(live);
    if (!from) {
        return std::nullopt;
    }
    std::vector<JournalGame> games = journalGames(live);
    const std::vector<RosterEntry> roster = rosterOf(before, teamFileName);
    std::string rebuilt = withSeasonCountsZeroed(before, teamFileName);
    std::vector<bool> played(roster.size(), false);
    bool added = false;
    for (std::size_t i = *from; i < games.size(); ++i) {
        if (!games[i].removed) {
            const GameState game = journalGameState(games[i], roster, 1);
            for (Slot slot : slotsUpTo(static_cast<int>(roster.size()))) {
                played[slot - 1] = played[slot - 1] || holdsLine(game, slot);
            }
            rebuilt = addGameToSeason(rebuilt, game, teamFileName).teamFile;
            added = true;
        }
    }
    if (!added) {
        // Every game taken out: the texts are worked out once from the zero totals.
        GameState none;
        none.StandardInnings = static_cast<std::int16_t>(seasonStandardInnings(games));
        rebuilt = addGameToSeason(rebuilt, none, teamFileName).teamFile;
    }
    return withUnplayedPlayersAsBefore(rebuilt, before, played, teamFileName);
}

SeasonChange writeSeason(Files& files, std::string_view teamFileName, const char* operation,
                         const std::string& before, std::string after, const JournalRecord* line) {
    const TeamFiles names(teamFileName);
    TeamFileChange change(files, names, operation);
    change.put(names.teamFile, std::move(after));
    change.put(names.backup, before);
    if (line) {
        change.append(names.journal, journalLine(*line) + "\n");
    }
    return {true, change.commit()};
}

} // namespace

int seasonStandardInnings(const std::vector<JournalGame>& games) {
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        if (!game->removed) {
            return game->standardInnings;
        }
    }
    return games.empty() ? 0 : games.back().standardInnings;
}

std::vector<JournalRecord> liveRecords(const std::vector<JournalRecord>& records,
                                       const std::optional<std::string>& onDisk) {
    std::vector<JournalRecord> live;
    for (const JournalRecord& r : records) {
        if (changesTotals(r)) {
            auto top = lastChange(live);
            // Made from the file as it was before the last change: that change never stood.
            if (top != live.end() && top->totalsDigest != r.previousDigest &&
                top->previousDigest == r.previousDigest) {
                live.erase(top);
            }
        }
        live.push_back(r);
    }
    auto top = lastChange(live);
    if (onDisk && top != live.end() && top->totalsDigest != *onDisk &&
        top->previousDigest == *onDisk) {
        live.erase(top);
    } else if (onDisk) {
        // Season updates in a row whose team file's names a crash lost: none of them is in the
        // file yet.
        const std::vector<std::size_t> behind = updatesBehind(live, *onDisk);
        for (auto it = behind.rbegin(); it != behind.rend(); ++it) {
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(*it));
        }
    }
    return live;
}

std::vector<std::size_t> updatesBehind(const std::vector<JournalRecord>& live,
                                       const std::string& onDisk) {
    std::vector<std::size_t> behind;
    std::optional<std::string> next; // the digest the line after this one starts from
    for (std::size_t i = live.size(); i-- > 0;) {
        const JournalRecord& r = live[i];
        if (r.damaged() && r.cutShort && i + 1 == live.size()) {
            continue; // an append that never finished: no change
        }
        if (!isChange(r) || r.previousDigest.empty() || r.totalsDigest.empty() ||
            (next ? r.totalsDigest != *next : r.totalsDigest == onDisk)) {
            return {};
        }
        if (r.correction) {
            if (r.previousDigest != r.totalsDigest) {
                return {};
            }
            next = r.totalsDigest;
            continue;
        }
        if (!r.game) {
            return {}; // a removal, whose own change synced its team file's name
        }
        behind.push_back(i);
        next = r.previousDigest;
        if (*next == onDisk) {
            std::reverse(behind.begin(), behind.end());
            return behind;
        }
    }
    return {};
}

namespace {

// The lines that a change of several files appended and has not committed (a change of many
// games at once, cut short before its commit point) are not yet the journal's: they are taken
// out of `records`, as the next start takes them out of the file.
void dropUncommittedLines(Files& files, const TeamFiles& names,
                          std::vector<JournalRecord>& records) {
    const std::optional<std::int64_t> from = uncommittedAppend(files, names, names.journal);
    if (!from) {
        return;
    }
    // The first line the change wrote: the one after every end of line before `from`, and
    // after a line cut short there, which the change's first line ends.
    const std::string before =
        files.open(names.journal)->readAt(0, static_cast<std::size_t>(*from));
    const auto whole = std::count(before.begin(), before.end(), '\n');
    const int first = static_cast<int>(whole) + (before.empty() || before.back() == '\n' ? 1 : 2);
    std::erase_if(records, [&](const JournalRecord& r) { return r.line >= first; });
}

} // namespace

std::vector<JournalRecord> liveJournalRecords(Files& files, std::string_view teamFileName) {
    std::vector<JournalRecord> records = readJournalRecords(files, teamFileName);
    if (!records.empty()) {
        dropUncommittedLines(files, TeamFiles(teamFileName), records);
    }
    std::optional<std::string> onDisk;
    if (!records.empty() && files.probe(teamFileName)) {
        onDisk = totalsDigest(files.readWhole(teamFileName));
    }
    return liveRecords(records, onDisk);
}

std::vector<JournalGame> liveJournal(Files& files, std::string_view teamFileName) {
    return journalGames(liveJournalRecords(files, teamFileName));
}

std::optional<std::size_t> completeFrom(const std::vector<JournalRecord>& live) {
    std::optional<std::size_t> from;
    std::size_t games = 0;
    for (const JournalRecord& r : live) {
        if (!isChange(r)) {
            from.reset(); // a game may be missing here
        } else if (r.game) {
            if (r.game->fromZero) {
                from = games;
            }
            ++games;
        }
    }
    return from;
}

namespace {

// Whether two names are one in a field `width` wide, as fitLeft pads or cuts each of them.
bool sameInField(std::string_view a, std::string_view b, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        if ((i < a.size() ? a[i] : ' ') != (i < b.size() ? b[i] : ' ')) {
            return false;
        }
    }
    return true;
}

} // namespace

GameState journalGameState(const JournalGame& game, const std::vector<RosterEntry>& roster,
                           int sign, std::vector<std::string>* missing, LineMatch match) {
    GameState g;
    g.StandardInnings = static_cast<std::int16_t>(game.standardInnings);
    g.GameInnings = static_cast<std::int16_t>(game.gameInnings);
    auto isPlayerOf = [match](const RosterEntry& entry, const JournalLine& line) {
        if (match == LineMatch::AsWritten) {
            return entry.LastName == line.lastName && entry.FirstName == line.firstName &&
                   entry.Number == line.number;
        }
        return sameInField(entry.LastName, line.lastName, 17) &&
               sameInField(entry.FirstName, line.firstName, 12);
    };
    std::vector<bool> taken(roster.size(), false);
    for (const JournalLine& line : game.lines) {
        std::size_t slot = 0;
        while (slot < roster.size() && (taken[slot] || !isPlayerOf(roster[slot], line))) {
            ++slot;
        }
        if (slot == roster.size() || slot >= GameState::Slots) {
            if (missing) {
                missing->push_back(
                    line.lastName.substr(0, line.lastName.find_last_not_of(' ') + 1) + " " +
                    line.firstName.substr(0, line.firstName.find_last_not_of(' ') + 1));
            }
            continue;
        }
        taken[slot] = true;
        const Slot n = slot + 1;
        for (BatterColumn c : AllBatterColumns) {
            batter(g, n, c) = static_cast<std::int16_t>(sign * at(line.batting, c));
        }
        for (PitcherColumn c : AllPitcherColumns) {
            pitcher(g, n, c) = static_cast<std::int16_t>(sign * at(line.pitching, c));
        }
        g.PitcherInnings[n] = static_cast<float>(sign * line.innings);
    }
    return g;
}

namespace {

// The entry screens stop a shown total at 99.
constexpr int TotalCap = 99;

// The team's innings from the pitchers' innings, thirds carried into whole innings.
double teamInnings(const std::vector<JournalLine>& lines) {
    Innings total;
    for (const JournalLine& line : lines) {
        total = addInnings(total, inningsOf(line.innings));
    }
    return inningsNumber(total);
}

// The team totals as the entry screens work them out, for a journal line that did not keep
// them.
void workOutTeamTotals(const JournalGame& j, GameState& g) {
    for (BatterColumn c : AllBatterColumns) {
        int sum = 0;
        for (const JournalLine& line : j.lines) {
            sum += at(line.batting, c);
        }
        batterTotal(g, c) =
            static_cast<std::int16_t>(c == BatterColumn::G ? 1 : std::min(sum, TotalCap));
    }
    for (PitcherColumn c : AllPitcherColumns) {
        int sum = 0;
        for (const JournalLine& line : j.lines) {
            sum += at(line.pitching, c);
        }
        pitcherTotal(g, c) = static_cast<std::int16_t>(std::min(sum, TotalCap));
    }
    g.TeamInningsPitched = static_cast<float>(teamInnings(j.lines));
}

} // namespace

GameState enteredGameState(const JournalGame& j, const std::vector<RosterEntry>& roster,
                           std::vector<std::string>* missing) {
    GameState g = journalGameState(j, roster, 1, missing);
    g.OpponentName = j.opponent;
    g.HomeOrVisitor = static_cast<std::int16_t>(j.homeOrVisitor);
    g.DayNight = static_cast<std::int16_t>(j.dayNight);
    g.PlayingSurface = static_cast<std::int16_t>(j.playingSurface);
    g.GameResult = static_cast<std::int16_t>(j.gameResult);
    for (LineRow row : AllLineRows) {
        const std::vector<int>& innings = at(j.lineScore, row);
        for (std::size_t i = 0; i < innings.size() && i < GameState::Innings; ++i) {
            lineScore(g, row, i + 1) = static_cast<std::int16_t>(innings[i]);
        }
        lineTotal(g, row) = static_cast<std::int16_t>(at(j.lineTotals, row));
    }
    for (std::size_t i = 1; i < j.umpires.size(); ++i) {
        g.Umpires[i] = j.umpires[i];
    }
    for (std::size_t i = 1; i < j.scorers.size(); ++i) {
        g.Scorers[i] = j.scorers[i];
    }
    if (j.teamTotalsKept) {
        for (BatterColumn c : AllBatterColumns) {
            batterTotal(g, c) = static_cast<std::int16_t>(at(j.batterTotals, c));
        }
        for (PitcherColumn c : AllPitcherColumns) {
            pitcherTotal(g, c) = static_cast<std::int16_t>(at(j.pitcherTotals, c));
        }
        g.TeamInningsPitched = static_cast<float>(j.teamInnings);
        g.GameWinningRbiName = j.gameWinningRbi;
    } else {
        workOutTeamTotals(j, g);
    }
    g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True;
    g.SeasonUpdated = True;
    return g;
}

SeasonChange removeSeasonGame(Files& files, std::string_view teamFileName, int number,
                              const std::string& date) {
    const TeamFiles names(teamFileName);
    auto held = files.lock(teamFileName); // from the first read to the last write
    finishPendingChange(files, names);
    const std::string team(teamFileName);
    const std::string before = files.readWhole(teamFileName);
    std::vector<JournalRecord> live =
        liveRecords(readJournalRecords(files, teamFileName), totalsDigest(before));
    std::vector<JournalGame> games = journalGames(live);
    if (number < 1 || number > static_cast<int>(games.size())) {
        refuse("there is no game " + std::to_string(number) + " in the journal of " + team);
    }
    JournalGame& game = games[static_cast<std::size_t>(number - 1)];
    if (game.removed) {
        refuse("game " + std::to_string(number) + " has already been taken out");
    }
    std::optional<std::string> rebuilt = rebuiltFrom(before, live, teamFileName);
    if (rebuilt) {
        std::vector<std::string> differ = seasonCountDifferences(before, *rebuilt, teamFileName);
        if (!differ.empty()) {
            refuse("the season totals of " + team + " disagree with its journal (" + differ[0] +
                   (differ.size() > 1 ? ", ..." : "") +
                   "; see inningledger check), so its lines cannot be taken out of them");
        }
    }
    std::vector<std::string> missing;
    GameState negated = journalGameState(game, rosterOf(before, teamFileName), -1, &missing);
    if (!missing.empty()) {
        refuse(missing[0] + (missing.size() > 1 ? " and others" : "") + " of game " +
               std::to_string(number) + " no longer on the roster of " + team +
               ": the game cannot be taken out whole");
    }
    // The earned-run averages are worked out again with the standard game of the season that
    // is left, as a rebuild would leave them, not with the one of the game taken out.
    game.removed = true;
    negated.StandardInnings = static_cast<std::int16_t>(seasonStandardInnings(games));
    const std::string after = addGameToSeason(before, negated, teamFileName).teamFile;
    std::vector<std::string> negative = negativeSeasonCounts(after, teamFileName);
    if (!negative.empty()) {
        refuse("taking game " + std::to_string(number) + " out of the totals of " + team +
               " leaves " + negative[0] + ": the totals never held it");
    }
    JournalRecord removal;
    removal.removedGame = number;
    for (const JournalRecord& r : live) {
        if (isChange(r) && r.game && --number == 0) {
            removal.removedDigest = r.totalsDigest;
        }
    }
    removal.date = date;
    removal.team = names.base;
    removal.previousDigest = totalsDigest(before);
    removal.totalsDigest = totalsDigest(after);
    return writeSeason(files, teamFileName, "game removal", before, after, &removal);
}

std::string rebuiltSeason(Files& files, std::string_view teamFileName) {
    const std::string before = files.readWhole(teamFileName);
    std::optional<std::string> rebuilt = rebuiltFrom(
        before, liveRecords(readJournalRecords(files, teamFileName), totalsDigest(before)),
        teamFileName);
    if (!rebuilt) {
        refuse("the journal of " + std::string(teamFileName) +
               " does not hold every game of the season");
    }
    return *rebuilt;
}

SeasonChange rebuildSeason(Files& files, std::string_view teamFileName) {
    auto held = files.lock(teamFileName); // from the first read to the last write
    finishPendingChange(files, teamFileName);
    const std::string before = files.readWhole(teamFileName);
    std::string rebuilt = rebuiltSeason(files, teamFileName);
    if (rebuilt == before) {
        return {};
    }
    return writeSeason(files, teamFileName, "rebuild", before, std::move(rebuilt), nullptr);
}

std::vector<std::string> journalDisagreements(Files& files, std::string_view teamFileName) {
    return journalDisagreements(files, teamFileName, readJournalRecords(files, teamFileName));
}

std::vector<std::string> journalDisagreements(Files& files, std::string_view teamFileName,
                                              const std::vector<JournalRecord>& records) {
    const std::string current = files.readWhole(teamFileName);
    std::optional<std::string> rebuilt =
        rebuiltFrom(current, liveRecords(records, totalsDigest(current)), teamFileName);
    if (!rebuilt) {
        return {};
    }
    return seasonCountDifferences(current, *rebuilt, teamFileName);
}

} // namespace il::domain

/*
 * Swaps a team file with its backup, after showing what that will change. runRestore first
 * completes changes left unfinished, then reads both files, lists the differences and asks. Only
 * after the answer does it lock the team file, check that both files still hold the bytes it
 * compared, and make the swap. The journal's counted games are taken before and after, so that the
 * command can also say which games left the season totals or came back. Errors that come after the
 * swap are warnings, since the restore itself has been done.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "data/TeamFileName.h"
#include "data/TeamRestore.h"
#include "domain/journal/GameJournal.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonJournal.h"
#include "domain/season/TeamFileDifferences.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr const char* RestoreDescription =
    "Undoes a team's last season update, from NAME.BAK.\n"
    "The copy kept as NAME.BAK takes the team file's place, and the file it replaces becomes "
    "the new NAME.BAK, so that a second restore undoes the first. Every player and figure "
    "the restore changes (the last season update's, and any change made in the team data "
    "base since) is listed first, then a yes/no question is asked unless --yes is given.";

constexpr const char* RestoreFooter =
    "Exit status: 0 restored, 1 on a problem (no such team, no backup, the answer no), 2 on "
    "bad usage.";

std::string changesHeading(const std::string& team, const std::string& backup,
                           std::size_t players) {
    // With no difference the heading is a whole sentence ending in a full stop; otherwise it ends
    // in a colon, as the list of players follows it.
    if (players == 0) {
        return "Putting back " + team + "'s team file from " + backup +
               " changes no player and no figure.";
    }
    return "Putting back " + team + "'s team file from " + backup + " changes " +
           std::to_string(players) + (players == 1 ? " player:" : " players:");
}

// A game of the journal that the season totals hold, by its number in the journal.
struct CountedGame {
    // The place in the whole journal counted from 1, removed games included, and not the place
    // among the counted ones.
    int number;
    domain::JournalGame game;
};

// The journal's games the team file's totals hold now; none when the journal cannot be read
// (its check says why), since a restore must not wait on it.
std::vector<CountedGame> countedGames(Files& files, const std::string& name) {
    std::vector<CountedGame> counted;
    try {
        int number = 0;
        for (domain::JournalGame& g : domain::liveJournal(files, name)) {
            // Counted before the test for removal, so removed games use up their numbers. With the
            // second of three games removed, the result holds games 1 and 3.
            ++number;
            if (!g.removed) {
                counted.push_back({number, std::move(g)});
            }
        }
    } catch (const RuntimeError&) {
        // Gives up the games gathered so far as well, as a part of the journal would make the
        // others look as if they had left the totals.
        return {};
    }
    return counted;
}

// The games the restore took out of the season totals or put back into them, in words.
std::vector<std::string> journalChanges(const std::vector<CountedGame>& before,
                                        const std::vector<CountedGame>& after) {
    // Games are matched by number alone, which relies on each game having the same number in the
    // journal before and after the restore.
    auto held = [](const std::vector<CountedGame>& games, int number) {
        return std::any_of(games.begin(), games.end(),
                           [number](const CountedGame& g) { return g.number == number; });
    };
    auto named = [](const CountedGame& g) {
        return "game " + std::to_string(g.number) + " of the journal (" + g.game.date + " " +
               (g.game.homeOrVisitor == 1 ? "vs " : "at ") + shownTeamName(g.game.opponent) + ")";
    };
    std::vector<std::string> said;
    // Two passes, one for each direction. With games 1, 2 and 3 held before and 1 and 2 after, the
    // first says that game 3 is no longer held; a second restore turns the lists round and the
    // other pass says it is held again. Two empty lists, as from an unreadable journal, say
    // nothing.
    for (const CountedGame& g : before) {
        if (!held(after, g.number)) {
            said.push_back("The season totals no longer hold " + named(g) + ".");
        }
    }
    for (const CountedGame& g : after) {
        if (!held(before, g.number)) {
            said.push_back("The season totals hold " + named(g) + " again.");
        }
    }
    return said;
}

struct RestoreLine {
    std::string folder = ".";
    bool yes = false;
    std::string team;
};

int runRestore(const RestoreLine& line) {
    LeagueCommand league("restore", line.folder);
    Files& files = league.files();
    try {
        // Changes left unfinished in the league are completed before the team is looked up, so the
        // lookup and the reads below see finished files.
        league.finishLeftChanges();
        std::optional<std::string> team = league.findTeam(line.team);
        if (!team) {
            return 1;
        }
        const std::string shown = shownTeamName(*team);
        const std::string name = teamFileName("", "", *team);
        const std::string backup = teamBackupName(name);
        // The backup undoes the team file's last change only once the team file holds every
        // season update its journal says went in.
        if (std::optional<std::string> done = domain::finishPendingChange(files, name)) {
            league.complain(*done);
        }
        if (!files.probe(backup)) {
            league.complain("there is no backup of " + shown + "'s team file (no " +
                            shownPath(files, backup) +
                            "); one is kept at each season update and by remove-game and rebuild");
            return 1;
        }
        // What the restore undoes, player by player, before the question.
        const std::string current = files.readWhole(name);
        const std::string kept = files.readWhole(backup);
        // Compared from the current file towards the backup, so each change reads in the direction
        // the restore will take. The list's size is used as the number of players.
        const std::vector<std::string> changes = domain::teamFileDifferences(current, kept, name);
        printChanges(changesHeading(shown, shownPath(files, backup), changes.size()), changes);
        // With --yes the question is not asked at all. No lock is held while it waits, so a slow
        // answer does not keep other copies of the program from the file.
        if (!line.yes && !confirm("Put back the team file of " + shown +
                                  " as it was before its last season update?")) {
            league.complain("nothing restored (answer y, or give --yes, to restore)");
            return 1;
        }
        // Has to be taken before the swap, since afterwards the team file no longer tells which
        // games its totals held.
        const std::vector<CountedGame> countedBefore = countedGames(files, name);
        // Declared outside the locked block, because the warnings are given after the lock is gone
        // and the result has been printed.
        std::vector<RuntimeError> afterCommit;
        {
            // The files put back must be the ones whose changes were shown.
            auto held = files.lock(name);
            // Whole contents are compared, so any changed byte in either file stops the restore,
            // even one that would not alter the list shown.
            if (files.readWhole(name) != current || files.readWhole(backup) != kept) {
                league.complain("the team file or its backup was changed meanwhile (by another "
                                "copy of Inningledger); nothing restored: restore again to see "
                                "what it would change now");
                return 1;
            }
            // Trouble met once the files have changed places comes back as a list and not as an
            // exception, so it does not look like a restore that failed.
            afterCommit = restoreTeamBackup(files, name);
        }
        const std::string what = changes.empty()
                                     ? "no player or figure changed"
                                     : std::to_string(changes.size()) +
                                           (changes.size() == 1 ? " player" : " players") +
                                           " changed as listed above";
        std::printf("%s's team file %s is back as it was before its last season update: %s; "
                    "the file it replaced is kept as %s (restore again to undo).\n",
                    shown.c_str(), shownPath(files, name).c_str(), what.c_str(),
                    shownPath(files, backup).c_str());
        // countedGames runs a second time here, now against the team file that was put back.
        for (const std::string& said : journalChanges(countedBefore, countedGames(files, name))) {
            std::printf("%s\n", said.c_str());
        }
        // These do not alter the exit status, which stays 0 because the team file is back.
        league.warnAfterCommit(afterCommit);
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    return 0;
}

} // namespace

void addRestoreCommand(CommandSet& commands) {
    auto line = std::make_shared<RestoreLine>();
    CLI::App& command = commands.add("restore", RestoreDescription, RestoreFooter,
                                     [line] { return runRestore(*line); });
    CommandSet::addFolderOption(command, line->folder);
    // Without disable_flag_override the parser would also take a value on the flag, as in
    // --yes=false; here it is given plainly or not at all.
    command.add_flag("-y,--yes", line->yes, "restore without asking")->disable_flag_override();
    // Being required, it is checked by the parser, so runRestore is not started without a team.
    command
        .add_option("TEAM", line->team,
                    "the team, by its name in the league team list or its team file's, in any "
                    "case")
        ->required();
}

} // namespace il

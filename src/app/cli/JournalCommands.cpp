/*
 * Registers the five commands that work on a team's game journal (list, remove, rebuild, print
 * again, edit) and carries them out. Parsing fills a shared JournalLine; the command's handler
 * then checks what was typed, and hands the work on the league's files to runTeamCommand as a
 * callable. That function settles left-over changes, finds the team, names unreadable journal
 * lines and only then runs the callable, turning a RuntimeError into a message and an exit status.
 * The rules of the journal and the season totals live in the domain functions called here; this
 * code does the checking, asking and wording around them.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/printer/MakePrinterSink.h"
#include "backends/printer/PrinterSettings.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/reports/PastGame.h"
#include "domain/season/GameCorrection.h"
#include "domain/season/GameDate.h"
#include "domain/season/SeasonJournal.h"
#include "domain/season/TeamFileDifferences.h"
#include "services/Clock.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/Files.h"
#include "services/Printer.h"
#include "services/PrinterCodes.h"
#include "services/Truth.h"

namespace il {

namespace {

constexpr const char* GamesDescription =
    "Lists the games of a team's journal.\n"
    "The journal holds every game added to the team's season totals: each is listed with "
    "its number, date, opponent, home (vs) or away (at), result, runs and innings, and "
    "whether it was taken out again. Nothing is written.";

constexpr const char* RemoveDescription =
    "Takes a game out of a team's season totals.\n"
    "Game N (as 'inningledger games' numbers it) has its counts subtracted, the averages, "
    "percentages, earned-run averages and innings worked out again, and the journal records "
    "it, in one step. The team file before it is kept as NAME.BAK. Adding the same game "
    "again gives back the file as it was.";

constexpr const char* RebuildDescription =
    "Works a team's season totals out from its journal.\n"
    "Only for a team whose every game is in the journal (its first game was added to a "
    "season of zeros). Every player and figure it would change (season figures typed by "
    "hand among them) is listed first, then a yes/no question is asked unless --yes is "
    "given. The team file before it is kept as NAME.BAK.";

constexpr const char* PrintGameDescription =
    "Prints a game of a team's journal again.\n"
    "Game N (as 'inningledger games' numbers it) is printed with the reports of the update "
    "menu: the short box score (--report box), the game statistics report (stats) or both "
    "(the default), to the printer INNINGLEDGER_PRINTER names, with a dot-matrix printer's "
    "codes unless --printer laser is given. The pitchers' won-lost records and saves and the "
    "batters' season averages are those that stood right after that game: today's team file "
    "with every later game of the journal taken out again. Nothing is written but the print.";

constexpr const char* EditGameDescription =
    "Corrects what the journal says of a game.\n"
    "Game N (as 'inningledger games' numbers it) gets the details given: the day it was "
    "played (--date, YYYY-MM-DD), day or night (--time), the opponent's name (1 to 14 "
    "characters), the umpires (home plate, first, second and third base, left and right "
    "field; at most 19 characters each) and the official scorers (the visitors', the home "
    "team's; at most 30 characters each), each list separated by commas, the places not "
    "named left empty. A detail not given stays as it is. The correction is a line of its "
    "own at the journal's end; the team file and the players' lines are not touched "
    "(remove-game and the entry screens are for those). 'games', 'print-game', 'check', "
    "'prove' and 'publish' show the game as corrected.";

// The handlers keep to these numbers: 2 for a command line refused before the team is looked up, 1
// for a team that is not found, a question answered no or a team file that changed meanwhile.
// Scripts may rely on the difference, so a new check should return the number that fits.
constexpr const char* JournalFooter = "Exit status: 0 on success, 1 on a problem, 2 on bad usage.";

// The day a journal line records its change, by the machine's clock.
std::string today() {
    return domain::dayOf(SystemClock());
}

// The command line of a journal command: the league, the team, and game N for remove-game.
struct JournalLine {
    std::string folder = ".";
    std::string team;
    // Kept as text, so that gameNumber judges it and words the refusal, instead of the option
    // parser failing on a conversion to int.
    std::string game;
    std::string report = "both";        // print-game
    std::string printer = "dot-matrix"; // print-game
    bool yes = false;                   // rebuild
    // edit-game: each detail given, by its option's name.
    std::string date, time, opponent, umpires, scorers;
    // Holds the option names as addJournalCommands notes them, dashes included, so gave() has to
    // be asked with the same spelling, such as "--date".
    std::vector<std::string> given;
    bool gave(const char* option) const {
        return std::find(given.begin(), given.end(), option) != given.end();
    }
};

// The team named on the command line with its team file, or nothing after a message.
struct TeamCommand {
    LeagueCommand league;
    std::string team;   // as it is shown
    std::string listed; // as the league team list holds it, padded
    std::string teamFile;
    // A reference, not a copy: the JournalLine must outlive the command. It does, because the
    // registered action holds the line through a shared_ptr while the handler runs.
    const JournalLine& line;

    TeamCommand(const char* name, const JournalLine& l) : league(name, l.folder), line(l) {}

    // Fills listed, team and teamFile, which are empty until this has returned true. On false the
    // user has already been told why, so the caller only has to return its status.
    bool findTeam() {
        std::optional<std::string> found = league.findTeam(line.team);
        if (!found) {
            return false;
        }
        listed = *found;
        team = shownTeamName(*found);
        teamFile = teamFileName("", "", *found);
        // Tested before the journal is read, so that a listed team without its file gets this
        // advice instead of a plain file error from a later read.
        if (!league.files().probe(teamFile)) {
            league.complain("the team file of " + team + " (" +
                            shownPath(league.files(), teamFile) +
                            ") is missing; 'inningledger check" + folderArgument(line.folder) +
                            "' lists the league's problems");
            return false;
        }
        return true;
    }
};

// Four characters is the longest text here, which is what the %-4s column of runGames is made for.
// A code outside 1 to 3 gives "?" instead of stopping the listing.
const char* resultText(int result) {
    switch (result) {
    case 1:
        return "won";
    case 2:
        return "lost";
    case 3:
        return "tied";
    default:
        return "?";
    }
}

// Runs `body` for a command that names one team. A refusal of the journal's rules (no such
// game, a journal that does not hold the whole season) gets `refusalAdvice`.
template <typename Body>
int runTeamCommand(const char* name, const JournalLine& line, const std::string& refusalAdvice,
                   Body body) {
    // Built outside the try block because the catch clause reports through cmd.league. An
    // exception from this constructor is therefore not handled here.
    TeamCommand cmd(name, line);
    try {
        // Has to come before the reads below, so that the team file and the journal are seen as
        // this step leaves them.
        cmd.league.finishLeftChanges();
        if (!cmd.findTeam()) {
            return 1;
        }
        // The journal's lines that do not read are named before anything is done with it.
        for (const domain::JournalRecord& r :
             domain::readJournalRecords(cmd.league.files(), cmd.teamFile)) {
            // A damaged line only brings a warning: the loop goes on, the body still runs, and the
            // exit status is the body's own.
            if (r.damaged()) {
                cmd.league.complain("line " + std::to_string(r.line) +
                                    " of the journal does not read (" + r.damage +
                                    "); it is counted for nothing, and 'inningledger check" +
                                    folderArgument(cmd.line.folder) + "' lists it");
            }
        }
        return body(cmd);
    } catch (const RuntimeError& e) {
        // Only err::BadFileName brings the advice, since that is the number taken for a refusal by
        // the journal's rules. Another failure, such as a disk error, gets none, because advice to
        // look up the game numbers would mislead there.
        return cmd.league.fail(e, e.number() == err::BadFileName ? refusalAdvice : "");
    }
}

int runGames(const JournalLine& line) {
    return runTeamCommand("games", line, "", [](TeamCommand& cmd) {
        // Games taken out are in this list too, marked by their removed flag. They must keep their
        // place: the number shown is the position in the list, and leaving one out would shift the
        // numbers the user types as N for the other commands.
        std::vector<domain::JournalGame> games =
            domain::liveJournal(cmd.league.files(), cmd.teamFile);

        // An empty journal is an answer, not a problem, hence status 0.
        if (games.empty()) {
            std::printf("No games of %s in the journal: a game goes into it when the season "
                        "update (TLX07) adds it to the season totals.\n",
                        cmd.team.c_str());
            return 0;
        }
        int n = 0;
        for (const domain::JournalGame& g : games) {
            // Padded in characters, not in the bytes of their UTF-8.
            std::string opponent = unpaddedTeamName(g.opponent);
            // The max keeps resize from cutting a name longer than the column; it can only add
            // spaces. This is done while the name is still in code page 437, where a character is
            // one byte: an accented e counts once here but would count as two bytes in UTF-8.
            opponent.resize(std::max<std::size_t>(opponent.size(), LeagueTeamList::EntryWidth),
                            ' ');
            // The score is right-aligned before the hyphen and left-aligned after it, so the
            // hyphens of all rows line up: 5 runs to 12 prints as "  5-12 ". The increment happens
            // inside the call, which makes the first game number 1.
            std::printf("%3d  %s  %s %s %-4s %3d-%-3d %2d inn.%s\n", ++n, g.date.c_str(),
                        g.homeOrVisitor == 1 ? "vs" : "at", cp437::toUtf8(opponent).c_str(),
                        resultText(g.gameResult), domain::at(g.lineTotals, domain::LineRow::Runs),
                        domain::at(g.lineTotals, domain::LineRow::OpponentRuns), g.gameInnings,
                        g.removed ? "  (taken out)" : "");
        }
        return 0;
    });
}

// Game N as typed: a whole number from 1, or 0.
int runRemoveGame(const JournalLine& line) {
    // The number is checked first, through a LeagueCommand that lives only for this statement, so
    // a mistyped N ends with status 2 before the team is looked up.
    const std::optional<int> found =
        LeagueCommand("remove-game", line.folder).gameNumber(line.game);
    if (!found) {
        return 2;
    }
    const int number = *found;
    // Repeats the user's own folder and team, so that the command named in the message lists the
    // games of this very team.
    const std::string listing = "'inningledger games" + folderArgument(line.folder) + " " +
                                shellWord(line.team) + "' lists them";
    return runTeamCommand(
        "remove-game", line, listing + "; nothing was changed", [number](TeamCommand& cmd) {
            // A refusal leaves by exception to runTeamCommand, so the success message below is
            // reached only when the game has been taken out.
            domain::SeasonChange removed =
                domain::removeSeasonGame(cmd.league.files(), cmd.teamFile, number, today());
            std::printf("Game %d taken out of the season totals of %s; the team file before it "
                        "is kept as %s.\n",
                        number, cmd.team.c_str(),
                        shownPath(cmd.league.files(), teamBackupName(cmd.teamFile)).c_str());
            // These warnings concern what came after the change was made, so the status stays 0: a
            // failure status would suggest that the game is still in the totals.
            cmd.league.warnAfterCommit(removed.afterCommit);
            return 0;
        });
}

int runRebuild(const JournalLine& line) {
    return runTeamCommand(
        "rebuild", line,
        "its first game was added to season totals that were not zero, so they cannot be "
        "worked out from the journal alone; nothing was changed",
        [](TeamCommand& cmd) {
            Files& files = cmd.league.files();
            // What the rebuild would change (hand-typed figures it puts right among them),
            // shown before the question.
            const std::string current = files.readWhole(cmd.teamFile);
            // The rebuilt season is worked out as file contents and compared with the contents
            // just read. Nothing is written at this point, so returning early or answering no
            // leaves the team file alone.
            const std::vector<std::string> changes = domain::teamFileDifferences(
                current, domain::rebuiltSeason(files, cmd.teamFile), cmd.teamFile);
            const std::size_t games = domain::liveJournal(files, cmd.teamFile).size();
            const std::string fromJournal = "from the " + std::to_string(games) +
                                            (games == 1 ? " game" : " games") + " of its journal";
            // Leaves before the question when there is nothing to replace, so that no needless
            // rebuild is made.
            if (changes.empty()) {
                std::printf("The season totals of %s already agree with those worked out %s; "
                            "nothing was changed.\n",
                            cmd.team.c_str(), fromJournal.c_str());
                return 0;
            }
            printChanges("Working the season totals of " + cmd.team + " out again " + fromJournal +
                             " changes " + std::to_string(changes.size()) +
                             (changes.size() == 1 ? " player:" : " players:"),
                         changes);
            // With --yes the question is never put, because the first test already decides; this
            // lets the command run unattended. A refusal returns 1, so a caller can tell that no
            // rebuild took place.
            if (!cmd.line.yes && !confirm("Replace these figures with those of the journal?")) {
                cmd.league.complain("nothing was changed (answer y, or give --yes, to rebuild)");
                return 1;
            }
            // Declared outside the block so that afterCommit can still be read once the lock has
            // been released at the closing brace.
            domain::SeasonChange rebuilt;
            {
                // The file rebuilt must be the one whose changes were shown.
                auto held = files.lock(cmd.teamFile);
                // The lock was not held while the user was thinking, so the whole file is compared
                // with the copy read before the question. Without this, figures that were never
                // shown could be replaced.
                if (files.readWhole(cmd.teamFile) != current) {
                    cmd.league.complain("the team file was changed meanwhile (by another copy of "
                                        "Inningledger); nothing was changed: rebuild again to "
                                        "see what it would change now");
                    return 1;
                }
                // Must stay inside the block: releasing the lock between the comparison and this
                // call would let the file change unnoticed. It follows that rebuildSeason has to
                // work while its caller holds the lock on the team file.
                rebuilt = domain::rebuildSeason(files, cmd.teamFile);
            }
            std::printf("Season totals of %s worked out again %s; the team file before it is "
                        "kept as %s.\n",
                        cmd.team.c_str(), fromJournal.c_str(),
                        shownPath(files, teamBackupName(cmd.teamFile)).c_str());
            cmd.league.warnAfterCommit(rebuilt.afterCommit);
            return 0;
        });
}

int runPrintGame(const JournalLine& line) {
    // Serves for the messages given before the team is looked up; runTeamCommand builds a
    // LeagueCommand of its own.
    LeagueCommand usage("print-game", line.folder);
    const std::optional<int> found = usage.gameNumber(line.game);
    if (!found) {
        return 2;
    }
    const int number = *found;
    // Starts as Both because that word has no branch below: "both" reaches takesChoice, is
    // accepted, and leaves the value alone. A new report word therefore needs a branch as well as
    // a place in the list; with the list alone it would print both reports.
    domain::PastGameReports which = domain::PastGameReports::Both;
    if (line.report == "box") {
        which = domain::PastGameReports::BoxScore;
    } else if (line.report == "stats") {
        which = domain::PastGameReports::Statistics;
    } else if (!usage.takesChoice("--report", line.report, {"box", "stats", "both"})) {
        return 2;
    }
    if (!usage.takesChoice("--printer", line.printer, {"dot-matrix", "laser"})) {
        return 2;
    }
    // The printer settings are read first, so that a wrong one is told as such, not taken
    // for a game the journal lacks.
    ProcessEnvironment env;
    // Owned by this function, outside the callable, which borrows it by reference. That holds
    // because runTeamCommand runs the callable before it returns.
    std::unique_ptr<PrinterSink> sink;
    double timeout = 0;
    try {
        sink = makePrinterSink(env);
        timeout = printerTimeoutSetting(env);
    } catch (const RuntimeError& e) {
        return usage.fail(e, "correct the setting (see the manual page) and print again");
    }
    const std::string listing = "'inningledger games" + folderArgument(line.folder) + " " +
                                shellWord(line.team) + "' lists them";
    return runTeamCommand("print-game", line, listing, [&](TeamCommand& cmd) {
        const domain::PastGame past =
            domain::pastGame(cmd.league.files(), cmd.teamFile, cmd.listed, number);
        // A player who is missing, a game taken out later and a changed team file are each told as
        // a warning; none of them stops the print or alters the exit status.
        for (const std::string& who : past.missing) {
            cmd.league.complain(who + " is no longer on the roster; his line is left out");
        }
        if (past.removed) {
            cmd.league.complain("game " + std::to_string(number) +
                                " was taken out of the season totals later; it prints as it "
                                "was played");
        }
        if (!past.asRecorded) {
            cmd.league.complain("the team file has been changed since other than by the "
                                "journal's games, so the season figures printed are today's "
                                "less the later games");
        }
        // Declared before the printer, so that they are destroyed after it and are still there for
        // as long as it exists.
        Events events;
        SystemClock clock;
        Printer printer(*sink, events, clock);
        printer.setTimeout(timeout);
        // Caught here so that it does not reach runTeamCommand, where a printer error numbered
        // err::BadFileName would be answered with advice about game numbers.
        try {
            domain::printPastGame(past, printer,
                                  printerCodes(line.printer == "laser" ? True : False), which);
        } catch (const RuntimeError& e) {
            return cmd.league.fail(e); // the printer's failure, not the journal's
        }
        // May be empty, in which case the message leaves out the "to" part altogether.
        const std::string where = printer.destination();
        std::printf("Game %d of %s printed%s.\n", number, cmd.team.c_str(),
                    where.empty() ? "" : (" to " + where).c_str());
        return 0;
    });
}

// Cuts at each comma and keeps the empty pieces, because the position says which umpire or scorer
// is meant: "A,,C" gives "A", "" and "C". The result has at least one item, since an empty text
// gives one empty string. Spaces around a comma are not trimmed.
std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the length is npos, which takes the rest of the text. For
        // "Al,Bo" the first pass takes 2 characters from 0, and the second, starting at 3, takes
        // "Bo".
        items.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) {
            return items;
        }
        // After a trailing comma this equals the text's size, which substr still accepts: "Al,"
        // gives "Al" and then an empty item.
        start = comma + 1;
    }
}

// Places count from 1 and element 0 is skipped. Empty places after the last name are dropped,
// while those before it show as "-" so that the later names keep their position: "A", "", "C", ""
// reads "A, -, C". With no name at all the text is "none".
std::string namesText(const auto& names) {
    std::string text;
    std::size_t shown = 0;
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (!names[i].empty()) {
            shown = i;
        }
    }
    for (std::size_t i = 1; i <= shown; ++i) {
        text += (i > 1 ? ", " : "") + (names[i].empty() ? std::string("-") : names[i]);
    }
    return text.empty() ? "none" : text;
}

// Each detail the correction changed, "date 2027-01-04 -> 1872-05-02" a line.
std::vector<std::string> detailChanges(const domain::GameDetails& a, const domain::GameDetails& b) {
    std::vector<std::string> changes;
    // Compares the texts as stored and converts them to UTF-8 only for display, so an unchanged
    // detail adds no line.
    auto change = [&changes](const char* what, const std::string& from, const std::string& to) {
        if (from != to) {
            changes.push_back(std::string(what) + " " + cp437::toUtf8(from) + " -> " +
                              cp437::toUtf8(to));
        }
    };
    auto time = [](int dayNight) {
        return std::string(dayNight == 1 ? "day" : dayNight == 2 ? "night" : "?");
    };
    change("date", a.date.empty() ? "none" : a.date, b.date);
    change("time", time(a.dayNight), time(b.dayNight));
    // Both names lose their padding first, so a difference in trailing spaces alone is not
    // reported as a correction.
    change("opponent", unpaddedTeamName(a.opponent), unpaddedTeamName(b.opponent));
    change("umpires", namesText(a.umpires), namesText(b.umpires));
    change("scorers", namesText(a.scorers), namesText(b.scorers));
    return changes;
}

int runEditGame(const JournalLine& line) {
    LeagueCommand usage("edit-game", line.folder);
    const std::optional<int> found = usage.gameNumber(line.game);
    if (!found) {
        return 2;
    }
    const int number = *found;
    // Filled only from the options that were given; a detail left out here stays as the journal
    // has it.
    domain::GameEdit edit;
    // Asks whether the option was given, not whether its value is empty: an empty value can be a
    // real request, as with "--umpires ''", which clears the list.
    if (line.gave("--date")) {
        edit.date = line.date;
    }
    if (line.gave("--time")) {
        if (line.time != "day" && line.time != "night") {
            usage.complain("--time takes day or night, not '" + line.time +
                           "' (try inningledger edit-game --help)");
            return 2;
        }
        // The same codes that detailChanges turns back into words, 1 for day and 2 for night.
        edit.dayNight = line.time == "day" ? 1 : 2;
    }
    if (line.gave("--opponent")) {
        edit.opponent = line.opponent;
    }
    if (line.gave("--umpires")) {
        edit.umpires = commaList(line.umpires);
    }
    if (line.gave("--scorers")) {
        edit.scorers = commaList(line.scorers);
    }
    if (line.given.empty()) {
        usage.complain("nothing to correct: give --date, --time, --opponent, --umpires or "
                       "--scorers (try inningledger edit-game --help)");
        return 2;
    }
    // The edit is first tried on blank details and the result thrown away; only the problem text
    // matters. A value that breaks the rules is thus refused as bad usage, with status 2, before
    // the team's files are looked at.
    std::string problem;
    (void)domain::editedDetails({}, edit, problem);
    if (!problem.empty()) {
        usage.complain(problem + " (try inningledger edit-game --help)");
        return 2;
    }
    const std::string listing = "'inningledger games" + folderArgument(line.folder) + " " +
                                shellWord(line.team) + "' lists them";
    return runTeamCommand(
        "edit-game", line, listing + "; nothing was changed", [&](TeamCommand& cmd) {
            // Gives back the details before and after the correction, so the list shown comes from
            // what was recorded and not from what was typed.
            const domain::GameCorrection done =
                domain::correctSeasonGame(cmd.league.files(), cmd.teamFile, number, edit, today());
            const std::vector<std::string> changes = detailChanges(done.before, done.after);
            printChanges("Game " + std::to_string(number) + " of " + cmd.team +
                             " corrected in its journal (the season totals are not changed):",
                         changes);
            return 0;
        });
}

// A journal command with the league folder and TEAM, and N for remove-game and print-game.
CLI::App&
addJournalCommand(CommandSet& commands, const char* name, const char* description, bool takesGame,
                  int (*run)(const JournalLine&),
                  const std::shared_ptr<JournalLine>& line = std::make_shared<JournalLine>()) {
    // The action holds its own shared_ptr to the line. The options registered below write straight
    // into the line's fields during parsing, so it has to outlive this function. The default
    // argument is evaluated at each call, which gives a command called without a line a fresh one,
    // not one shared with the others.
    CLI::App& command =
        commands.add(name, description, JournalFooter, [line, run] { return run(*line); });
    CommandSet::addFolderOption(command, line->folder);
    command
        .add_option("TEAM", line->team,
                    "the team, by its name in the league team list or its team file's, in any "
                    "case")
        ->required();
    // Added after TEAM because positional arguments are filled in the order they are declared.
    if (takesGame) {
        command.add_option("N", line->game, "the game's number, as 'inningledger games' lists it")
            ->required();
    }
    return command;
}

} // namespace

void addJournalCommands(CommandSet& commands) {
    addJournalCommand(commands, "games", GamesDescription, false, runGames);
    addJournalCommand(commands, "remove-game", RemoveDescription, true, runRemoveGame);
    // Made here, not by the default argument, because the flag below needs a field of the same
    // line that the handler will read.
    auto rebuildLine = std::make_shared<JournalLine>();
    CLI::App& rebuild =
        addJournalCommand(commands, "rebuild", RebuildDescription, false, runRebuild, rebuildLine);
    // Without the flag override, a form such as "--yes=false" is refused instead of being read as
    // a value.
    rebuild.add_flag("-y,--yes", rebuildLine->yes, "rebuild without asking")
        ->disable_flag_override();
    auto line = std::make_shared<JournalLine>();
    CLI::App& print =
        addJournalCommand(commands, "print-game", PrintGameDescription, true, runPrintGame, line);
    // Any text gets through parsing here; runPrintGame checks the word. The default named in the
    // help is the initial value in JournalLine, so the two have to be changed together.
    print.add_option("-r,--report", line->report, "box, stats or both (the default)")
        ->type_name("REPORT");
    print.add_option("-p,--printer", line->printer, "dot-matrix (the default) or laser")
        ->type_name("KIND");
    auto editLine = std::make_shared<JournalLine>();
    CLI::App& edit =
        addJournalCommand(commands, "edit-game", EditGameDescription, true, runEditGame, editLine);
    // Each option notes that it was given, so that an empty value ("--umpires ''", every
    // umpire taken off) is told from none.
    auto detail = [&edit, editLine](const char* name, const char* option, std::string& value,
                                    const char* type, const char* help) {
        // The callback outlives this helper. It captures value by reference, which binds to the
        // field of the edit line itself and not to the parameter, and its copy of editLine keeps
        // that field alive.
        edit.add_option_function<std::string>(
                option,
                [editLine, name, &value](const std::string& typed) {
                    value = typed;
                    editLine->given.emplace_back(name);
                },
                help)
            ->type_name(type);
    };
    // The first name is the one noted for gave(), the second is what the parser matches. They are
    // the same text here, but only the first has to agree with the checks in runEditGame.
    detail("--date", "--date", editLine->date, "YYYY-MM-DD", "the day the game was played");
    detail("--time", "--time", editLine->time, "day|night", "played by day or by night");
    detail("--opponent", "--opponent", editLine->opponent, "NAME", "the opponent's name");
    detail("--umpires", "--umpires", editLine->umpires, "A,B,...", "the umpires, home plate first");
    detail("--scorers", "--scorers", editLine->scorers, "A,B",
           "the visitors' scorer and the home team's");
}

} // namespace il

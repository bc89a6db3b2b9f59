/*
 * Registers import-roster and runs it: the players of a CSV file are added to one team's roster,
 * all or none. runImport first settles which team is meant, an existing one or, with --new-team,
 * one still to be made, and then reads the CSV from a file or the standard input. importIntoLeague
 * checks the lines and writes the players; any problem it reports ends the run with nothing
 * imported. The order matters: each step relies on the refusals before it.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/OutsideFile.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/league/RosterImport.h"
#include "services/Ascii.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

using domain::ImportProblem;

namespace {

// The first line serves as the summary in the overall help, and the newlines after it part the
// paragraphs. The accented letters are written as UTF-8 bytes, which the help counts as one column
// each.
constexpr const char* ImportDescription =
    "Adds the players of a CSV file to a team's roster.\n"
    "The header row names the columns, in any order: last, first, number, position (the "
    "code 0 to 9), and if wanted middle, bats (L, R or S) and throws (L or R); other columns, "
    "such as those of an export, are left alone. Each player passes the player form's "
    "checks: names that fit, a number 0 to 98 that no other player has, a position code, "
    "room on the roster of 80; the players are added all or none.\n"
    "The file is UTF-8 with commas between its fields, and a name of characters the team "
    "file cannot keep (its code page 437 holds western letters such as "
    // The western letters: e acute, n tilde, u umlaut, sharp s.
    "\xC3\xA9 \xC3\xB1 \xC3\xBC \xC3\x9F, not Japanese) is a bad line; a file in "
    "Latin-1 or with semicolons between its fields is told so, with what to do. An "
    "apostrophe before a cell that begins with =, +, -, @, a tab or a carriage return, as "
    "export writes such a cell, is taken off. A file with any bad line changes nothing, and "
    "every bad line is listed with its reason.\n"
    "FILE.csv is a file or any stream that can be read, such as a pipe (<(...) in a shell); "
    "- reads the standard input. A folder is refused, and so is a file or stream longer "
    "than 4 MB (no more than that is read).\n"
    "A team that is not in the league is added to it, with a new team file, only with "
    "--new-team, so that a mistyped name makes no new team; every check (the name, room in "
    "the league list, each line) is made before anything is written. No NAME.BAK is kept: "
    "the import adds players, it changes no figures.";

constexpr const char* ImportFooter =
    "Exit status: 0 when the players were added, 1 on a problem (a bad line, no such team), "
    "2 on bad usage.";

// The options as typed. The team and the CSV path have no default, and the parser refuses a line
// without them.
struct ImportLine {
    std::string folder = ".";
    bool newTeam = false;
    std::string team;
    std::string csvPath;
};

// The whole CSV file, or the standard input for "-", of at most MaxImportBytes; nothing
// after a message. A device (/dev/zero), a pipe or a folder named as the file is refused
// before a byte of it is read, and no more than the limit is ever read.
std::optional<std::string> readCsv(const LeagueCommand& league, const std::string& path) {
    const std::size_t limit = domain::MaxImportBytes;
    // Added to each message about the size or the reading of the file, so that it also says what
    // is wanted.
    const std::string advice =
        "; name the CSV file of the players, of at most " + std::to_string(limit / 1024) + " KB";
    if (path == "-") {
        std::string csv;
        char buffer[65536];
        // The last read normally comes up short and fails, although it has put bytes in the
        // buffer; the count of bytes read lets those through. The loop ends when a read brings
        // nothing.
        while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
            csv.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
            // Tested after each piece of up to 65536 bytes, so an endless stream is given up soon
            // after the limit. Input of exactly the limit is still taken.
            if (csv.size() > limit) {
                league.complain("the standard input holds more than the " + std::to_string(limit) +
                                " bytes a roster may have" + advice);
                return std::nullopt;
            }
        }
        return csv;
    }
    try {
        return readOutsideFile(path, limit);
    } catch (const RuntimeError& e) {
        league.complain(failureText(e) + advice);
        return std::nullopt;
    }
}

// The name a new team gets in the league (`team`, in the team files' characters), or nothing
// after a message.
std::optional<std::string> newTeamName(const LeagueCommand& league, const std::string& team,
                                       const std::vector<std::string>& teams) {
    // The length is counted in the team file's characters, blanks included. A name of nothing but
    // blanks is within the width but is refused as well, since nothing is left of it without its
    // padding.
    if (team.empty() || team.size() > LeagueTeamList::EntryWidth ||
        unpaddedTeamName(team).empty()) {
        league.complain("a team's name has 1 to 14 characters; '" + shownTeamName(team) + "' has " +
                        std::to_string(team.size()));
        return std::nullopt;
    }
    // Two names that differ can still lead to one file: "Riverside East" and "Riverside West" both
    // begin with "Riversid". The new team would then share the roster of the old one, so the name
    // is refused.
    for (const std::string& name : teams) {
        if (teamFileBase(name) == teamFileBase(team)) {
            league.complain("'" + shownTeamName(team) + "' would share its team file with " +
                            shownTeamName(name) +
                            ", since a team file is named after the first eight characters of "
                            "the team's name; choose a name that differs from it there");
            return std::nullopt;
        }
    }
    return team;
}

int runImport(const ImportLine& line) {
    LeagueCommand league("import-roster", line.folder);
    Files& files = league.files();
    const std::string listName = leagueListName();
    try {
        // Done before the league list is read, so that the team is looked up in the list as it
        // stands afterwards.
        league.finishLeftChanges();
        std::optional<std::vector<std::string>> teams = league.leagueTeams();
        if (!teams) {
            return 1;
        }
        std::optional<std::string> typed = league.typedTeamName(line.team);
        if (!typed) {
            return 1;
        }
        // Stays empty as long as no team of the league matches; the tests below go by that.
        std::string team;
        for (const std::string& name : *teams) {
            // Compared without padding on either side, as a name may be held filled up with
            // blanks.
            if (unpaddedTeamName(name) == unpaddedTeamName(*typed)) {
                team = name;
            }
        }
        // The wider search comes second, so a team's exact name wins over another team's file
        // name. With --new-team it is left out, and newTeamName deals with a clash of file names
        // instead.
        if (team.empty() && !line.newTeam) {
            // A team file's name too; a new team is named as the list is to hold it.
            team = teamNamed(*teams, *typed).value_or("");
        }
        if (team.empty() && !line.newTeam) {
            // Refused before anything is read, so that a mistyped name makes no new team.
            league.findTeam(line.team);
            league.complain("to add '" + shownTeamName(*typed) +
                            "' to the league as a new team, give --new-team");
            return 1;
        }
        // An existing team with --new-team is refused rather than added to, as the user took the
        // name to be free.
        if (!team.empty() && line.newTeam) {
            league.complain(shownTeamName(team) +
                            " is a team of the league already; without --new-team the players "
                            "are added to its roster");
            return 1;
        }
        // Read after the team has been looked up, so a mistyped name is told without waiting for
        // the standard input to end.
        std::optional<std::string> csv = readCsv(league, line.csvPath);
        if (!csv) {
            return 1;
        }
        // From here on team holds a name in both cases: the one found in the list, or the new one
        // once it has passed its checks.
        if (line.newTeam) {
            std::optional<std::string> name = newTeamName(league, *typed, *teams);
            if (!name) {
                return 1;
            }
            team = *name;
        }
        const std::string fileName = teamFileName("", "", team);
        // newTeamName has ruled out the files of the teams in the list, so a file found here
        // belongs to none of them and may hold data someone wants. For an existing team the file
        // is meant to be there.
        if (line.newTeam && files.probe(fileName)) {
            league.complain("a file " + shownPath(files, fileName) +
                            " is there already and is not written over; move it away, or "
                            "choose a team name whose first eight characters differ");
            return 1;
        }
        const std::string shownCsv = line.csvPath == "-" ? "the standard input" : line.csvPath;
        // Every check, of the league's list and of each line, before anything is written.
        const domain::LeagueImport done =
            domain::importIntoLeague(files, listName, team, line.newTeam, *csv);
        // Any problem at all means that no player was added, even from the good lines, so the
        // corrected file can be imported whole without doubling anyone.
        if (!done.problems.empty()) {
            for (const ImportProblem& p : done.problems) {
                league.complain(shownCsv + (p.line ? " line " + std::to_string(p.line) : "") +
                                ": " + p.reason);
            }
            league.complain("nothing imported; correct the lines above and import the file "
                            "again");
            return 1;
        }
        // The players are in by now, so these warnings leave the exit status at 0.
        league.warnAfterCommit(done.afterCommit);
        const int added = done.added;
        // Gives for instance "3 players added to Riverside East (a new team of the league)." or "1
        // player added to Riverside East."
        std::printf("%d player%s added to %s%s.\n", added, added == 1 ? "" : "s",
                    shownTeamName(team).c_str(), line.newTeam ? " (a new team of the league)" : "");
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    return 0;
}

} // namespace

void addImportCommand(CommandSet& commands) {
    // Shared with the callback, because the parser fills the fields and runs the command after
    // this function has returned.
    auto line = std::make_shared<ImportLine>();
    CLI::App& command = commands.add("import-roster", ImportDescription, ImportFooter,
                                     [line] { return runImport(*line); });
    CommandSet::addFolderOption(command, line->folder);
    command.add_flag("--new-team", line->newTeam, "add TEAM to the league as a new team")
        ->disable_flag_override();
    // Arguments are filled in the order they are added here, so TEAM has to come before FILE.csv;
    // the usage line shows them in the same order.
    command
        .add_option("TEAM", line->team,
                    "the team, by its name in the league team list or its team file's, in any "
                    "case")
        ->required();
    command
        .add_option("FILE.csv", line->csvPath, "the players, one a line; - for the standard input")
        ->required();
}

} // namespace il

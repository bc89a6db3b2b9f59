#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/files/HostFileStore.h"
#include "services/Environment.h"
#include "services/Files.h"

namespace il {

class RuntimeError;

// What the commands that work on a league share: its folder through the same services the
// programs use, the team named on the command line, and messages in the
// "inningledger: COMMAND: ..." form on stderr, written for the person who typed the line.
class LeagueCommand {
  public:
    LeagueCommand(std::string command, std::string folder);
    LeagueCommand(const LeagueCommand&) = delete;
    LeagueCommand& operator=(const LeagueCommand&) = delete;

    const std::string& command() const { return command_; }
    const std::string& folder() const { return folder_; }
    Files& files() { return files_; }

    // Prints "inningledger: COMMAND: message" on stderr, in UTF-8: a team or file name of the
    // league's files (in their character set) shows as it reads (cp437::displayText).
    void complain(const std::string& message) const;

    // A team's name typed on the command line (UTF-8) in the team files' character set, upper
    // case, or nothing after a message naming the character the set cannot hold.
    std::optional<std::string> typedTeamName(const std::string& typed) const;

    // The league team list's names, or nothing after a message when the folder holds no list.
    std::optional<std::vector<std::string>> leagueTeams();

    // The league team name that `typed` (UTF-8) stands for (any case, trailing blanks
    // ignored), as the list holds it, or nothing after a message naming the league's teams.
    // A team's name in the list comes first; then its team file's name, as ls shows it
    // (CEDARVIL or CEDARVIL.TEM for CEDARVILLE), where that names one team.
    std::optional<std::string> findTeam(const std::string& typed);

    // The league teams that `typed` names, each once in the order typed, or every team of the
    // league when it names none; nothing after a message.
    std::optional<std::vector<std::string>> namedTeams(const std::vector<std::string>& typed);

    // What every command but `check` does first: finishes or undoes the changes that a
    // command or program cut short (killed, or its disk failing) left in the league folder,
    // and says what it did.
    void finishLeftChanges();

    // The failures after a change's commit point, as warnings: the change stands, and the
    // next command finishes what is left of it.
    void warnAfterCommit(const std::vector<RuntimeError>& failures) const;

    // Reports a run-time error as a sentence: the file names as they are on the disk, no
    // error number, and what to do about it (`advice`, or the usual advice for its kind).
    // Returns 1, the status of a failed command.
    int fail(const RuntimeError& e, const std::string& advice = "") const;

    // The number of a game as 'inningledger games' numbers them (1, 2, ...) from the command
    // line's `text`; nothing, with the usage told, when it is not one.
    std::optional<int> gameNumber(const std::string& text) const;
    // Whether the option's `value` is one of `choices`; when it is not, the usage told
    // ("--printer takes dot-matrix or laser, not 'x'") and false.
    bool takesChoice(std::string_view option, const std::string& value,
                     std::initializer_list<std::string_view> choices) const;

    // A command's output written whole: to the standard output for "-" (a failed write is
    // reported with the others of the standard output, at the end), else into the file
    // `output`, which a failure leaves as it was. Returns the command's status.
    int writeOutput(const std::string& output, const std::string& text) const;

  private:
    std::string command_;
    std::string folder_;
    ProcessEnvironment env_;
    HostFileStore store_;
    Files files_;
};

// The team of `teams` (as the league list holds them) that `wanted` (in the team files'
// characters, upper case) names: by its name, else by its team file's name (with or without
// .TEM) where only one team has that file; nothing when none does. Two or more teams of one
// file name (a list edited by hand) are put in `alike`.
std::optional<std::string> teamNamed(const std::vector<std::string>& teams,
                                     const std::string& wanted,
                                     std::vector<std::string>* alike = nullptr);

// A team's name as the league list holds it without the blanks that pad it to 14 characters.
std::string unpaddedTeamName(std::string name);
// The same in UTF-8, as a message or a listing shows it.
std::string shownTeamName(const std::string& name);
// A file's host path as a message shows it: its folders as they were given, the league's
// file names in UTF-8.
std::string shownPath(const Files& files, const std::string& name);

// A run-time error's text as it should reach a person: the blanks that pad a team file's
// base to eight characters taken out ("BAYPORT .TEM" is BAYPORT.TEM on the disk) and no
// error number.
std::string failureText(const RuntimeError& e);

// A word as it is typed in a shell: quoted when it holds blanks or a shell's signs.
std::string shellWord(const std::string& word);

// " -C FOLDER" as a command line in a message names the league's folder; empty for ".".
std::string folderArgument(const std::string& folder);

// What a command is about to change, on stdout: `heading`, then each change on a line of
// its own, indented.
void printChanges(const std::string& heading, const std::vector<std::string>& changes);

// Asks on stderr and reads a line from stdin: true for "y" or "yes" in any case.
bool confirm(const std::string& question);

// The name of the league team list file, tlx01.dat.
std::string leagueListName();

// The league folder whose closed season `folder` is (FOLDER/seasons/NAME with a league list
// beside seasons/), as given; nothing for any other folder. The player register and the
// careers belong to that league, not to one of its seasons.
std::optional<std::string> leagueOfClosedSeason(const std::string& folder);

} // namespace il

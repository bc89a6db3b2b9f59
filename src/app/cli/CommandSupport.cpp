/*
 * Gives the league commands a common way to open a league folder, resolve what was typed into team
 * names, game numbers and option values, and report trouble. Lookups return an empty optional
 * after they have printed their own message, so a caller just stops and adds nothing. Team names
 * cross between two forms: UTF-8 on the command line and in messages, and the league files'
 * character set, padded with blanks, in the list. Run-time errors pass through failureText and
 * fail, which turn them into a sentence with advice and status 1. Free functions at the end hold
 * the text and path rules.
 */
#include "app/cli/CommandSupport.h"

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <regex>

#include "backends/files/OutsideFile.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/season/PendingChanges.h"
#include "services/Ascii.h"
#include "services/CodePage437.h"
#include "services/Errors.h"

namespace il {

namespace {

// The form in which names are compared: trailing blanks and case do not count, but leading blanks
// do.
std::string trimmedUpper(std::string s) {
    return toUpperAscii(unpaddedTeamName(std::move(s)));
}

// What to do about an error of this kind when the command has nothing better to say.
std::string usualAdvice(const RuntimeError& e, const std::string& folder) {
    // An empty result means there is no advice for this kind, and fail then prints the error's
    // text alone.
    switch (e.number()) {
    case err::DiskFull:
        return "free some space on the disk and run the command again";
    case err::DeviceIo:
        return "the disk reported a fault: check it, then run the command again";
    case err::PermissionDenied:
        return "make sure the league's files may be read and written and that no other copy of the "
               "system is changing them, then run the command again";
    case err::BadRecordNumber:
    case err::FileNotFound:
        return "'inningledger check" + folderArgument(folder) +
               "' lists the problems of the league's files";
    case err::PathNotFound:
        return "check the folder given with -C";
    default:
        return "";
    }
}

} // namespace

// files_ is built from store_, env_ and folder_, so the class must go on declaring it after them:
// members are initialized in the order of declaration, not in the order written here.
LeagueCommand::LeagueCommand(std::string command, std::string folder)
    : command_(std::move(command)), folder_(std::move(folder)), files_(store_, env_, folder_) {}

void LeagueCommand::complain(const std::string& message) const {
    std::fprintf(stderr, "inningledger: %s: %s\n", command_.c_str(),
                 cp437::displayText(message).c_str());
}

// The conversion comes first because a character outside the set must be refused with its reason
// before the name is compared with any in the list.
std::optional<std::string> LeagueCommand::typedTeamName(const std::string& typed) const {
    cp437::Conversion name = cp437::fromUtf8(typed);
    if (!name.ok()) {
        complain("the team name '" + typed +
                 "' cannot be kept in the league's files: " + name.problem);
        return std::nullopt;
    }
    return toUpperAscii(name.codes);
}

// The probe comes before the load so that a wrong folder gets advice about -C instead of a file
// error. The list is read anew at each call, and an empty list is a valid result, distinct from no
// list.
std::optional<std::vector<std::string>> LeagueCommand::leagueTeams() {
    if (!files_.probe(leagueListName())) {
        complain("there is no league in " + folder_ + " (no " + leagueListName() +
                 "); name the league's folder with -C DIR, or make one with 'inningledger init'");
        return std::nullopt;
    }
    return LeagueTeamList::load(files_, leagueListName()).names();
}

// Goes through leagueTeams, typedTeamName and teamNamed in turn; the first two have already
// complained when they return nothing.
std::optional<std::string> LeagueCommand::findTeam(const std::string& typed) {
    std::optional<std::vector<std::string>> teams = leagueTeams();
    if (!teams) {
        return std::nullopt;
    }
    std::optional<std::string> wanted = typedTeamName(typed);
    if (!wanted) {
        return std::nullopt;
    }
    // Filled by teamNamed only when two or more teams share the file name, so an empty vector
    // below means that no team matched at all.
    std::vector<std::string> alike;
    if (std::optional<std::string> team = teamNamed(*teams, *wanted, &alike)) {
        return team;
    }
    auto listed = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) {
            text += (text.empty() ? "" : ", ") + shownTeamName(name);
        }
        return text;
    };
    if (!alike.empty()) {
        complain("'" + typed + "' is the team file of more than one team: " + listed(alike) +
                 "; name the team as the league team list does");
        return std::nullopt;
    }
    complain("the league has no team '" + typed + "'" +
             (teams->empty() ? " (it has no teams yet)" : "; its teams are " + listed(*teams)));
    return std::nullopt;
}

// A single name that cannot be resolved ends the whole request, so a command never works on part
// of the teams typed.
std::optional<std::vector<std::string>>
LeagueCommand::namedTeams(const std::vector<std::string>& typed) {
    if (typed.empty()) {
        return leagueTeams();
    }
    std::vector<std::string> teams;
    for (const std::string& name : typed) {
        std::optional<std::string> team = findTeam(name);
        if (!team) {
            return std::nullopt;
        }
        // Compared after the lookup, so a team typed once by its name and once by its file name is
        // still taken once.
        if (std::find(teams.begin(), teams.end(), *team) == teams.end()) {
            teams.push_back(*team);
        }
    }
    return teams;
}

// What was finished or undone is told on stderr, which keeps it out of a command's own output.
void LeagueCommand::finishLeftChanges() {
    for (const std::string& done : domain::finishPendingChanges(files_, leagueListName())) {
        complain(done);
    }
}

// Returns no status: the change stands, so these failures do not turn the command into a failed
// one.
void LeagueCommand::warnAfterCommit(const std::vector<RuntimeError>& failures) const {
    for (const RuntimeError& e : failures) {
        complain("warning: the change is made, but " + failureText(e) +
                 "; the next command on the league finishes it");
    }
}

// Advice from the caller replaces the usual advice and is not added to it. Returning 1 lets a
// command end with "return fail(e)".
int LeagueCommand::fail(const RuntimeError& e, const std::string& advice) const {
    const std::string what = advice.empty() ? usualAdvice(e, folder_) : advice;
    complain(failureText(e) + (what.empty() ? "" : "; " + what));
    return 1;
}

std::optional<int> LeagueCommand::gameNumber(const std::string& text) const {
    // The order of the tests protects std::stoi: it is reached with one to six digits and nothing
    // else, so it can neither throw nor overflow. "007" gives 7, while "0", "-1", "" and "1234567"
    // are refused.
    if (!text.empty() && text.size() <= 6 &&
        text.find_first_not_of("0123456789") == std::string::npos && std::stoi(text) >= 1) {
        return std::stoi(text);
    }
    complain("'" + text +
             "' is not a game number: N is 1, 2, ... as 'inningledger games' numbers the games "
             "(try inningledger " +
             command_ + " --help)");
    return std::nullopt;
}

// The value must match a choice exactly, case included.
bool LeagueCommand::takesChoice(std::string_view option, const std::string& value,
                                std::initializer_list<std::string_view> choices) const {
    std::string named;
    std::size_t n = 0;
    for (std::string_view choice : choices) {
        if (choice == value) {
            return true;
        }
        // Separators go before each name: nothing before the first, " or " before the last, a
        // comma otherwise. Three choices a, b, c read "a, b or c", and two read "a or b".
        named += (n == 0 ? "" : n + 1 == choices.size() ? " or " : ", ");
        named += choice;
        ++n;
    }
    complain(std::string(option) + " takes " + named + ", not '" + value + "' (try inningledger " +
             command_ + " --help)");
    return false;
}

int LeagueCommand::writeOutput(const std::string& output, const std::string& text) const {
    if (output == "-") {
        // The size is passed explicitly, so the text is written whole even if it holds a zero
        // byte.
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    try {
        writeOutsideFile(output, text);
    } catch (const RuntimeError& e) {
        // A full disk needs space and the same command again; for other errors the advice is to
        // choose another place with -o.
        return fail(e, e.number() == err::DiskFull
                           ? "free some space on the disk and " + command_ + " again; " + output +
                                 " is as it was"
                           : "name a file in a folder that may be written with -o FILE, or -o - "
                             "for the standard output");
    }
    return 0;
}

// Two passes, so that a team's full name wins over another team's file name. The result is the
// entry as the list holds it, padding included, and not the text typed.
std::optional<std::string> teamNamed(const std::vector<std::string>& teams,
                                     const std::string& wanted, std::vector<std::string>* alike) {
    for (const std::string& name : teams) {
        if (trimmedUpper(name) == trimmedUpper(wanted)) {
            return name;
        }
    }
    std::string file = trimmedUpper(wanted);
    const std::string extension = toUpperAscii(std::string(TeamFileExtension));
    // The size must be greater than the extension's, so a bare ".TEM" is not cut down to an empty
    // name. "CEDARVIL.TEM" leaves "CEDARVIL".
    if (file.size() > extension.size() &&
        file.compare(file.size() - extension.size(), extension.size(), extension) == 0) {
        file.resize(file.size() - extension.size());
    }
    std::vector<std::string> found;
    // All matches are collected instead of stopping at the first, because two teams may share one
    // file name and neither may then be picked. An empty name matches no file.
    for (const std::string& name : teams) {
        if (!file.empty() && trimmedUpper(teamFileBase(name)) == file) {
            found.push_back(name);
        }
    }
    if (found.size() == 1) {
        return found.front();
    }
    if (alike && found.size() > 1) {
        *alike = found;
    }
    return std::nullopt;
}

std::string unpaddedTeamName(std::string name) {
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    return name;
}

std::string shownTeamName(const std::string& name) {
    return cp437::toUtf8(unpaddedTeamName(name));
}

std::string shownPath(const Files& files, const std::string& name) {
    return cp437::displayText(files.hostPath(name));
}

// Works on the finished message, as the padded names are already inside it. The first pattern
// closes the gap before a known extension; the second turns "BAYPORT       's" into "BAYPORT's"
// and needs at least two blanks, so a single one stays.
std::string failureText(const RuntimeError& e) {
    // Static, so the patterns are compiled once, at the first call.
    static const std::regex paddedBase(" +(\\.(TEM|BAK|RST|GAMES\\.jsonl))\\b");
    static const std::regex paddedName(" {2,}'s\\b");
    std::string text = std::regex_replace(e.what(), paddedBase, "$1");
    return std::regex_replace(text, paddedName, "'s");
}

// An empty word is quoted too, since unquoted it would vanish from the command line.
std::string shellWord(const std::string& word) {
    const bool plain =
        !word.empty() && word.find_first_of(" '\"\\$`*?&;|<>()!#~") == std::string::npos;
    if (plain) {
        return word;
    }
    std::string quoted = "'";
    for (char c : word) {
        // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
        // added and the quoting reopened: don't becomes 'don'\''t'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The leading blank belongs to the result, so callers can append it directly to a command's name:
// "My League" gives " -C 'My League'".
std::string folderArgument(const std::string& folder) {
    return folder == "." ? std::string() : " -C " + shellWord(folder);
}

void printChanges(const std::string& heading, const std::vector<std::string>& changes) {
    std::printf("%s\n", cp437::displayText(heading).c_str());
    for (const std::string& change : changes) {
        std::printf("  %s\n", cp437::displayText(change).c_str());
    }
}

// Anything but a clear yes counts as no, including an empty line and the end of the input, so a
// command run without a person to answer does not go ahead.
bool confirm(const std::string& question) {
    std::fflush(stdout); // what the question is about is seen before it
    std::fprintf(stderr, "%s (y/N) ", cp437::displayText(question).c_str());
    std::fflush(stderr);
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        return false;
    }
    answer = trimmedUpper(answer);
    return answer == "Y" || answer == "YES";
}

std::string leagueListName() {
    return std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
}

// The test uses the resolved path, so "." typed inside a season's folder, or a link to it, is
// recognized by its real parents. The answer is built from the path as given, so messages show it
// in the form the person typed.
std::optional<std::string> leagueOfClosedSeason(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path season = fs::weakly_canonical(fs::absolute(folder, error), error);
    const fs::path seasons = season.parent_path();
    if (error || seasons.filename() != "seasons" ||
        !fs::is_regular_file(seasons.parent_path() / leagueListName(), error)) {
        return std::nullopt;
    }
    // Two steps up, worked out on the text alone: "lg/seasons/1987" gives "lg/", and "." gives
    // "../..".
    std::string home = (fs::path(folder) / ".." / "..").lexically_normal().string();
    // Normalizing can leave a slash at the end, which is removed; the size test keeps a league at
    // the root as "/".
    if (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    return home;
}

} // namespace il

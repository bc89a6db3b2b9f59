#include "app/cli/CommandSupport.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "data/LeagueTeamList.h"
#include "domain/PendingChanges.h"
#include "services/Ascii.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

std::string trimmedUpper(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return toUpperAscii(std::move(s));
}

} // namespace

std::optional<CommandLine> parseCommandLine(const std::string& command,
                                            const std::vector<std::string>& args,
                                            const std::vector<std::string>& flags,
                                            const std::vector<std::string>& options) {
    CommandLine line;
    line.command = command;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--folder") {
            if (i + 1 == args.size()) {
                complain(line, "--folder needs a folder");
                return std::nullopt;
            }
            line.folder = args[++i];
        } else if (std::find(options.begin(), options.end(), a) != options.end()) {
            if (i + 1 == args.size()) {
                complain(line, a + " needs a value");
                return std::nullopt;
            }
            line.values[a] = args[++i];
        } else if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
            line.flags.push_back(a);
        } else if (a.size() > 1 && a[0] == '-') {
            complain(line, "unknown option '" + a + "' (try " + command + " --help)");
            return std::nullopt;
        } else {
            line.positional.push_back(a);
        }
    }
    return line;
}

bool hasFlag(const CommandLine& line, const std::string& flag) {
    return std::find(line.flags.begin(), line.flags.end(), flag) != line.flags.end();
}

void complain(const CommandLine& line, const std::string& message) {
    std::fprintf(stderr, "inningledger: %s: %s\n", line.command.c_str(), message.c_str());
}

std::optional<std::string> findLeagueTeam(const CommandLine& line, Files& files,
                                          const std::string& typed) {
    std::string listName =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
    if (!files.probe(listName)) {
        complain(line, "no league team list " + listName + " in " + line.folder);
        return std::nullopt;
    }
    LeagueTeamList list = LeagueTeamList::load(files, listName);
    for (const std::string& name : list.names()) {
        if (trimmedUpper(name) == trimmedUpper(typed)) {
            return name;
        }
    }
    complain(line, "the league has no team '" + typed + "'");
    return std::nullopt;
}

bool confirm(const std::string& question) {
    std::fprintf(stderr, "%s (y/N) ", question.c_str());
    std::fflush(stderr);
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        return false;
    }
    answer = trimmedUpper(answer);
    return answer == "Y" || answer == "YES";
}

void finishLeftChanges(const CommandLine& line, Files& files) {
    const std::string listName =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
    for (const std::string& done : domain::finishPendingChanges(files, listName)) {
        complain(line, done);
    }
}

void warnAfterCommit(const CommandLine& line, const std::vector<RuntimeError>& failures) {
    for (const RuntimeError& e : failures) {
        complain(line, "warning: the change is made, but " + std::string(e.what()) + " (error " +
                           std::to_string(e.number()) +
                           "); the next command on the league finishes it");
    }
}

} // namespace il

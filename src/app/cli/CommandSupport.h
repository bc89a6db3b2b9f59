#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace il {

class Files;
class RuntimeError;

// What the sub-commands share: the league folder option, the team named on the command
// line, and messages in the "inningledger: COMMAND: ..." form on stderr.
struct CommandLine {
    std::string command;
    std::string folder = ".";
    std::vector<std::string> flags;            // "--yes" and the like, as given
    std::map<std::string, std::string> values; // "--output FILE" and the like
    std::vector<std::string> positional;       // everything else, in order
    bool help = false;
};

// Splits `args` (after the command's name). `flags` lists the flags the command takes and
// `options` those that take a value; "--folder DIR" is always taken. A bad argument prints a
// message and gives nothing.
std::optional<CommandLine> parseCommandLine(const std::string& command,
                                            const std::vector<std::string>& args,
                                            const std::vector<std::string>& flags,
                                            const std::vector<std::string>& options = {});

bool hasFlag(const CommandLine& line, const std::string& flag);

// Prints "inningledger: COMMAND: message" on stderr.
void complain(const CommandLine& line, const std::string& message);

// The league team name that `typed` stands for (any case, trailing blanks ignored), as the
// list holds it, or nothing with a message when the league has no such team.
std::optional<std::string> findLeagueTeam(const CommandLine& line, Files& files,
                                          const std::string& typed);

// Asks on stderr and reads a line from stdin: true for "y" or "yes" in any case.
bool confirm(const std::string& question);

// What every command but `check` does first: finishes or undoes the changes that a command or
// program cut short (killed, or its disk failing) left in the league folder, and says so.
void finishLeftChanges(const CommandLine& line, Files& files);

// The failures after a change's commit point, as warnings: the change stands, and the next
// command finishes what is left of it.
void warnAfterCommit(const CommandLine& line, const std::vector<RuntimeError>& failures);

} // namespace il

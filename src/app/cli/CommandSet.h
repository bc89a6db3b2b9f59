#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace il {

// The binary's command line on one argument parser (CLI11): each command is a sub-command
// with its options, and a function that runs it once the whole line has been parsed. Every
// command takes -h/--help, "--opt value" and "--opt=value", "--" before arguments that begin
// with "-", and -C/--folder where it works on a league. A line the parser refuses gives an
// "inningledger: COMMAND: ..." message on stderr and status 2; the help and the version go
// to the standard output, and a command whose output or messages could not be written ends
// with status 1. "-C DIR" may also come before the command's name, as git takes it; before a
// program (or none) it is the folder the program starts in. "help COMMAND" shows that
// command's help, "help" alone the overall one.
class CommandSet {
  public:
    CommandSet();
    ~CommandSet();
    CommandSet(const CommandSet&) = delete;
    CommandSet& operator=(const CommandSet&) = delete;

    // A command: the first line of `description` is its summary in the overall help, the
    // whole of it the start of its own help; `footer` closes its help (the exit statuses).
    // `run` is called after a parse that chose the command.
    CLI::App& add(const std::string& name, const std::string& description,
                  const std::string& footer, std::function<int()> run);

    // "-C, --folder DIR": the league folder the command works in, read into `folder`.
    static void addFolderOption(CLI::App& command, std::string& folder);

    // A program named on the command line (TLX, TLX01 ...) or none, whatever followed it, and
    // the folder it is to start in ("" for the current one).
    using ProgramStart =
        std::function<int(const std::optional<std::string>& program,
                          const std::vector<std::string>& extra, const std::string& folder)>;

    // Parses `args` (without the binary's own name) and runs the chosen command, or
    // `startProgram` when no command was named. Returns the exit status.
    int run(const std::vector<std::string>& args, const ProgramStart& startProgram);

  private:
    int runCommand(CLI::App& command, const std::function<int()>& body);
    // "help [COMMAND]", listed after the others.
    void addHelpCommand();
    int showHelp() const;
    // `args` with the -C DIR that comes before a command's name moved behind it (left out
    // before a command that takes no folder).
    std::vector<std::string> folderAfterCommand(const std::vector<std::string>& args) const;

    std::unique_ptr<CLI::App> root_;
    std::string program_;
    std::string folder_;    // -C DIR before a program
    std::string helpTopic_; // help COMMAND
    bool helpAdded_ = false;
    std::vector<std::pair<CLI::App*, std::function<int()>>> commands_;
};

} // namespace il

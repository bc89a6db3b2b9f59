/*
 * Turns the words typed after the binary's name into help or version text, a registered command's
 * body, or the start of a program through the caller's function. Commands are registered first
 * with add, which pairs a parser sub-command with a function; run then moves a leading -C DIR
 * behind the command's name, parses the line and dispatches. The parser is told to tolerate
 * leftover words, so unknown options and surplus arguments are judged here after the parse, with
 * messages in one form. Parsed values land in members such as folder_, program_ and helpTopic_,
 * which are read once the parse is over.
 */
#include "app/cli/CommandSet.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/cli/HelpLayout.h"
#include "app/cli/StandardStreams.h"
#include "backends/printer/MakePrinterSink.h"
#include "services/Environment.h"

namespace il {

namespace {

// Each line of a description or a footer is a paragraph, which the help breaks into lines
// that fit the terminal (HelpLayout).
constexpr const char* OverallDescription =
    "Baseball scoring and season statistics for a team's scorer.\n"
    "With no PROGRAM the launcher (TLX) starts; PROGRAM is one of TLX, TLX01 ... TLX07 and "
    "starts that program with an empty game state. The programs read and write the data "
    "files (tlx01.dat and the team files) in the current folder, or in DIR when -C DIR comes "
    "before the program; the commands work on the league in the folder given with -C DIR, "
    "before the command or after it (default: the current folder).";

constexpr const char* OverallFooter =
    "Each command has its own --help.\n"
    "Settings: INNINGLEDGER_DRIVE_A ... INNINGLEDGER_DRIVE_G, INNINGLEDGER_PRINTER,\n"
    "INNINGLEDGER_PRINTER_TIMEOUT, INNINGLEDGER_PAPER, INNINGLEDGER_PDF_MARGIN,\n"
    "INNINGLEDGER_SOUND, INNINGLEDGER_SCREEN_DUMP, INNINGLEDGER_GAME_DATE, NO_COLOR (see the "
    "manual page).\n"
    "Exit status: 0 on success, 1 on a problem, 2 on bad usage, 128 + N on signal N.";

// What the parser reports, as a sentence for the person who typed the line.
std::string parseFailureText(const CLI::ParseError& e) {
    // The cases are told apart by exception type and then by phrases in CLI11's own message, so a
    // change of that wording changes the sentence given here. An error of another type keeps the
    // parser's text.
    std::string what = e.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        // The cut falls at the first colon or blank, whichever comes first: "--folder: ..." leaves
        // "--folder".
        const std::string option = what.substr(0, what.find_first_of(": "));
        if (what.find("disallowed flag override") != std::string::npos) {
            // The parser names the flag without its dashes in this message, so they are put back.
            return "--" + option + " takes no value";
        }
        if (what.find("At Most") != std::string::npos) {
            return option + " is given more than once";
        }
        return option + " needs a value";
    }
    if (dynamic_cast<const CLI::RequiredError*>(&e)) {
        const auto at = what.find(" is required");
        if (at != std::string::npos) {
            return what.substr(0, at) + " is missing";
        }
    }
    return what;
}

// The first argument the command did not take: an option it does not know, or an argument
// beyond those it takes. The "--" that ends the options is not one of them.
std::optional<std::string> firstExtra(const CLI::App& app, bool* isOption) {
    // Just the first "--" is skipped. After it a word counts as an argument even when it begins
    // with "-", so "-- -x" reports "-x" with *isOption false. A lone "-" is an argument too. With
    // nothing left over *isOption is not written, so callers set it beforehand.
    bool endSeen = false;
    for (const std::string& a : app.remaining()) {
        if (a == "--" && !endSeen) {
            endSeen = true;
            continue;
        }
        *isOption = !endSeen && a.size() > 1 && a[0] == '-';
        return a;
    }
    return std::nullopt;
}

// An empty `command` means the fault lies with the line as a whole: the prefix is dropped and the
// hint is "try inningledger --help". With "games" the message begins "inningledger: games: " and
// the hint is "try inningledger games --help".
void complainAbout(const std::string& command, const std::string& message) {
    const std::string who = command.empty() ? std::string() : command + ": ";
    const std::string help = command.empty() ? "--help" : command + " --help";
    std::fprintf(stderr, "inningledger: %s%s (try inningledger %s)\n", who.c_str(), message.c_str(),
                 help.c_str());
}

} // namespace

CommandSet::CommandSet() : root_(std::make_unique<CLI::App>(OverallDescription, "inningledger")) {
    root_->formatter(std::make_shared<HelpLayout>());
    root_->footer(OverallFooter);
    // Without this the parser would throw on a leftover word; with it the words wait in
    // remaining(), where run sorts options from arguments.
    root_->allow_extras();
    root_->set_help_flag("-h,--help", "show this help and exit");
    // The text comes from a function, so the printer is looked up when --version is met and not at
    // every start.
    root_->set_version_flag(
        "--version",
        [] {
            ProcessEnvironment env;
            return std::string("inningledger " INNINGLEDGER_VERSION "\n") + printerStatusLine(env);
        },
        "show the version, the printer in use and whether it can print, and exit");
    root_
        ->add_option("-C,--folder", folder_,
                     "the folder of the program's data files, or the league's folder of the "
                     "command that follows (as the command's own -C DIR)")
        ->type_name("DIR");
    root_->add_option("PROGRAM", program_, "TLX, TLX01 ... TLX07: the program to start");
}

// Defined here because the header only forward-declares CLI::App, and the unique_ptr needs the
// complete type to delete it.
CommandSet::~CommandSet() = default;

// root_ owns the sub-command; commands_ holds a plain pointer to it beside its function. The
// caller adds options through the returned reference, and the variables bound to them must still
// exist when run parses the line and calls the function.
CLI::App& CommandSet::add(const std::string& name, const std::string& description,
                          const std::string& footer, std::function<int()> run) {
    CLI::App* command = root_->add_subcommand(name, description);
    command->footer(footer);
    command->allow_extras();
    command->set_help_flag("-h,--help", "show this help and exit");
    commands_.emplace_back(command, std::move(run));
    return *command;
}

// The parser keeps a reference to `folder` and writes to it during the parse. The long name
// matters beyond the help: folderAfterCommand looks for "--folder" to learn whether a command
// takes a folder.
void CommandSet::addFolderOption(CLI::App& command, std::string& folder) {
    command.add_option("-C,--folder", folder, "the league's folder (default: the current folder)")
        ->type_name("DIR");
}

// Called from run and not from the constructor, so that help is listed behind the commands added
// by then. helpAdded_ keeps a second run from registering the name again.
void CommandSet::addHelpCommand() {
    CLI::App& help = add("help",
                         "Shows the help of a command.\n"
                         "The same as 'inningledger COMMAND --help'; with no COMMAND, the "
                         "overall help, as 'inningledger --help' shows it.",
                         "Exit status: 0 shown, 2 for a command that is not one.",
                         [this] { return showHelp(); });
    help.add_option("COMMAND", helpTopic_, "the command whose help is shown");
    helpAdded_ = true;
}

// The topic is compared with the registered names exactly, case included. Names are gathered while
// searching because a failed search lists them all in its message.
int CommandSet::showHelp() const {
    const auto formatter = root_->get_formatter();
    if (helpTopic_.empty()) {
        std::fputs(formatter->make_help(root_.get(), root_->get_name(), CLI::AppFormatMode::Normal)
                       .c_str(),
                   stdout);
        return 0;
    }
    std::string names;
    // The empty filter asks for all registered sub-commands; the call without an argument gives
    // the parsed ones instead.
    for (const CLI::App* command : root_->get_subcommands({})) {
        if (command->get_name() == helpTopic_) {
            std::fputs(formatter
                           ->make_help(command, root_->get_name() + " " + command->get_name(),
                                       CLI::AppFormatMode::Normal)
                           .c_str(),
                       stdout);
            return 0;
        }
        names += (names.empty() ? "" : ", ") + command->get_name();
    }
    complainAbout("help", "there is no command '" + helpTopic_ + "'; the commands are " + names);
    return 2;
}

// The first word that is not a -C option decides. "-C lg games 3" becomes "games -C lg 3", while
// "-C lg TLX01" stays as typed and fills folder_. Several leading -C options are moved together,
// in their order.
std::vector<std::string>
CommandSet::folderAfterCommand(const std::vector<std::string>& args) const {
    std::vector<std::string> folder; // the words of the -C options before the command
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A -C that ends the line has no value to take along; it matches neither form, and the
        // line goes back unchanged for the parser to refuse.
        if ((a == "-C" || a == "--folder") && i + 1 < args.size()) {
            folder.insert(folder.end(), {a, args[i + 1]});
            ++i;
            continue;
        }
        // The joined forms, "-CDIR" and "--folder=DIR", carry their value in the same word.
        if ((a.rfind("-C", 0) == 0 && a.size() > 2) || a.rfind("--folder=", 0) == 0) {
            folder.push_back(a);
            continue;
        }
        // No folder came before this word, so there is nothing to move.
        if (folder.empty()) {
            return args;
        }
        for (const auto& [command, body] : commands_) {
            if (command->get_name() == a) {
                // A command without a folder (help) has no use for one.
                std::vector<std::string> moved = {a};
                if (command->get_option_no_throw("--folder")) {
                    moved.insert(moved.end(), folder.begin(), folder.end());
                }
                moved.insert(moved.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             args.end());
                return moved;
            }
        }
        return args; // a program, or an option of the binary's own
    }
    return args;
}

// Steps depend on their order: help is registered before the words are rearranged, since
// folderAfterCommand searches commands_, and leftovers are examined after the parse.
int CommandSet::run(const std::vector<std::string>& args, const ProgramStart& startProgram) {
    if (!helpAdded_) {
        addHelpCommand();
    }
    std::vector<std::string> line = folderAfterCommand(args);
    // "help games" becomes "help -- games"; otherwise the parser would take "games" as a
    // sub-command. A word beginning with "-" is left alone, so "help --help" still works.
    if (line.size() > 1 && line[0] == "help" && line[1].rfind('-', 0) != 0) {
        // The command named is help's argument, not a command to run after it.
        line.insert(line.begin() + 1, "--");
    }
    // The parser consumes its vector from the back, so the first word typed has to be last.
    std::vector<std::string> reversed(line.rbegin(), line.rend()); // as CLI11 takes them
    CLI::App* chosen = nullptr;
    // The help and version exceptions derive from ParseError, so their handlers must stand before
    // the general one, or a request for help would end with status 2.
    try {
        root_->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // The root passes the request on to a sub-command that was parsed, so "games --help"
        // prints the help of games.
        std::fputs(root_->help().c_str(), stdout);
        auto parsed = root_->get_subcommands();
        return finishStandardStreams(parsed.empty() ? "" : parsed.front()->get_name(), 0);
    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
        return finishStandardStreams("", 0);
    } catch (const CLI::ParseError& e) {
        auto parsed = root_->get_subcommands();
        complainAbout(parsed.empty() ? "" : parsed.front()->get_name(), parseFailureText(e));
        return finishStandardStreams("", 2);
    }
    for (auto& [command, body] : commands_) {
        if (command->parsed()) {
            chosen = command;
        }
    }
    // Checked before anything is started: an option the root does not know is refused even when a
    // program or command was named. A leftover argument is not refused here.
    bool isOption = false;
    const std::optional<std::string> rootExtra = firstExtra(*root_, &isOption);
    if (rootExtra && isOption) {
        complainAbout("", "unknown option '" + *rootExtra + "'");
        return finishStandardStreams("", 2);
    }
    std::optional<std::string> program;
    // The count tells a PROGRAM that was typed from one left out, which the string alone could not
    // do for an empty word.
    if (root_->get_option("PROGRAM")->count() > 0) {
        program = program_;
    }
    if (!chosen) {
        std::vector<std::string> extra = root_->remaining();
        auto end = std::find(extra.begin(), extra.end(), "--");
        if (end != extra.end()) {
            extra.erase(end); // the end of the options, not an argument
        }
        // The caller's function receives the leftover words and decides about them; its status is
        // returned unchanged.
        return startProgram(program, extra, folder_);
    }
    if (program) {
        // A program followed by a command's name: the program takes no arguments.
        return startProgram(program, {chosen->get_name()}, folder_);
    }
    for (auto& [command, body] : commands_) {
        if (command == chosen) {
            return runCommand(*command, body);
        }
    }
    return 2;
}

// Leftovers are checked before the body runs, so a mistyped line changes nothing in the league.
int CommandSet::runCommand(CLI::App& command, const std::function<int()>& body) {
    bool isOption = false;
    const std::optional<std::string> extra = firstExtra(command, &isOption);
    if (extra) {
        complainAbout(command.get_name(), isOption ? "unknown option '" + *extra + "'"
                                                   : "unexpected argument '" + *extra + "'");
        return finishStandardStreams(command.get_name(), 2);
    }
    // The body is an argument of the call, so it has finished, and its output has been handed to
    // the streams, before they are closed off with its status.
    return finishStandardStreams(command.get_name(), body());
}

} // namespace il

// inningledger: one binary for the eight programs. "inningledger" starts the launcher,
// "inningledger NAME" (or a link named NAME) starts that program with an empty game state.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/Dispatcher.h"
#include "app/ProgramTable.h"
#include "app/cli/CommandSet.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "backends/printer/MakePrinterSink.h"
#include "backends/printer/PrinterSettings.h"
#include "backends/sound/MakeToneSink.h"
#include "backends/terminal/TerminalSession.h"
#include "domain/season/GameDate.h"
#include "domain/season/PendingChanges.h"
#include "services/Ascii.h"
#include "services/Clock.h"
#include "services/CodePage437.h"
#include "services/Console.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/Keyboard.h"
#include "services/Printer.h"
#include "services/Sound.h"
#include "services/ToneSink.h"

namespace {

using namespace il;

std::string baseName(const char* argv0) {
    std::string s = argv0 ? argv0 : "";
    auto slash = s.rfind('/');
    return slash == std::string::npos ? s : s.substr(slash + 1);
}

// A change that a copy killed (or whose disk failed) half way left in the data folder or on
// a drive is finished or undone before anything else reads those files.
void finishInterruptedChanges(Files& files) {
    std::vector<std::string> places = {"tlx01.dat"};
    for (char drive = 'A'; drive <= 'G'; ++drive) {
        places.push_back(std::string(1, drive) + ":\\tlx01.dat");
    }
    for (const std::string& place : places) {
        for (const std::string& done : domain::finishPendingChanges(files, place)) {
            std::fprintf(stderr, "inningledger: %s\n", done.c_str());
        }
    }
}

// Everything the system needs for one run in the real terminal.
int runSystem(const std::string& first) {
    ProcessEnvironment env;
    // A game date that is not a date would file every game of the sitting under the day of
    // its update after all: refused before any screen starts.
    if (const std::string problem = domain::gameDateProblem(env); !problem.empty()) {
        std::fprintf(stderr, "inningledger: %s\n", problem.c_str());
        return 1;
    }
    SystemClock clock;
    Events events;
    events.useClock(clock);
    HostFileStore store;
    Files files(store, env, ".");
    finishInterruptedChanges(files);
    std::unique_ptr<ToneSink> toneSink;
    std::unique_ptr<PrinterSink> printerSink;
    // Filled in once the terminal is up: a printer that takes nothing is waited for with the
    // keys and the signals still heard.
    PrinterWakeups printerWakeups;
    double printerTimeout = Printer::DefaultTimeoutSeconds;
    try {
        toneSink = makeToneSink(env, clock);
        printerSink = makePrinterSink(env, printerWakeups);
        printerTimeout = printerTimeoutSetting(env);
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "inningledger: %s; correct the setting and start again\n", e.what());
        return 1;
    }

    Dispatcher::Outcome outcome{Dispatcher::Outcome::Kind::SystemEnded, {}};
    std::string failure;
    int signal = 0;
    try {
        TerminalSession terminal(env);
        printerWakeups = {STDIN_FILENO, terminal.wakeDescriptor()};
        // The audio device opens after the first screen, and only if a tone needs it.
        terminal.afterFirstFrame([&toneSink] { toneSink->outputAllowed(true); });
        Console console(terminal.display(), events);
        Keyboard keyboard(terminal.keys(), console, events);
        Sound sound(clock, events, *toneSink);
        Printer printer(*printerSink, events, clock);
        printer.setTimeout(printerTimeout);
        Services sv{console, keyboard, sound, files, printer, clock, env, events};
        Dispatcher dispatcher(sv);
        try {
            outcome = dispatcher.run(first);
        } catch (const Interrupted& i) {
            signal = i.signal();
        } catch (const RuntimeError& e) {
            failure = std::string("stopped by a run-time error: ") + e.what();
        } catch (const std::exception& e) {
            failure = std::string("internal error: ") + e.what();
        }
        toneSink->outputAllowed(false);
        terminal.restore();
    } catch (const RuntimeError& e) {
        // The terminal could not be set up (no terminal, unknown terminal type).
        std::fprintf(stderr, "inningledger: %s\n", e.what());
        return 1;
    }
    if (signal) {
        return 128 + signal;
    }
    if (!failure.empty()) {
        // A run-time error may name a league file in its character set.
        std::fprintf(stderr, "inningledger: %s\n", cp437::displayText(failure).c_str());
        return 1;
    }
    if (outcome.kind == Dispatcher::Outcome::Kind::Outside) {
        return startOutsideProgram(outcome.program, env);
    }
    return 0;
}

// Moves into the folder given with -C before the program, as git does; false after a
// message when that cannot be done.
bool enterFolder(const std::string& folder) {
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::current_path(folder, error);
    }
    if (error) {
        std::fprintf(stderr, "inningledger: cannot use %s as the folder of the data files: %s\n",
                     folder.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

// A program named on the command line, or the launcher when none is, in `folder` ("" for the
// current one).
int startProgram(const std::optional<std::string>& program, const std::vector<std::string>& extra,
                 const std::string& folder) {
    if (!program && extra.empty()) {
        return enterFolder(folder) ? runSystem("TLX") : 1;
    }
    if (!program || !isSystemProgramName(*program)) {
        std::fprintf(stderr,
                     "inningledger: unknown program or command '%s'; the programs are TLX, "
                     "TLX01 ... TLX07 (try inningledger --help)\n",
                     program ? program->c_str() : extra.front().c_str());
        return 2;
    }
    const std::string name = toUpperAscii(*program);
    if (!extra.empty()) {
        std::fprintf(stderr,
                     "inningledger: %s: a program takes no arguments, and '%s' is one "
                     "(try inningledger --help)\n",
                     name.c_str(), extra.front().c_str());
        return 2;
    }
    if (!findProgram(name)) {
        std::fprintf(stderr, "inningledger: program %s is not part of this build yet\n",
                     name.c_str());
        return 1;
    }
    return enterFolder(folder) ? runSystem(name) : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string invoked = toUpperAscii(baseName(argc > 0 ? argv[0] : nullptr));
    if (findProgram(invoked) && args.empty()) {
        return runSystem(invoked);
    }
    CommandSet commands;
    addLeagueCommands(commands);
    addCheckCommand(commands);
    addRestoreCommand(commands);
    addExportCommand(commands);
    addImportCommand(commands);
    addJournalCommands(commands);
    addPublishCommand(commands);
    addProveCommand(commands);
    addReportCommand(commands);
    addSeasonCommands(commands);
    addGamesCommands(commands);
    return commands.run(args, startProgram);
}

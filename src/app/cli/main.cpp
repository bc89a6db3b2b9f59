// inningledger: one binary for the eight programs. "inningledger" starts the launcher,
// "inningledger NAME" (or a link named NAME) starts that program with an empty game state.

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/Dispatcher.h"
#include "app/ProgramTable.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "backends/printer/MakePrinterSink.h"
#include "backends/sound/MakeToneSink.h"
#include "backends/terminal/TerminalSession.h"
#include "domain/PendingChanges.h"
#include "services/Ascii.h"
#include "services/Clock.h"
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

// Everything the system needs for one run in the real terminal.
int runSystem(const std::string& first) {
    ProcessEnvironment env;
    SystemClock clock;
    Events events;
    events.useClock(clock);
    HostFileStore store;
    Files files(store, env, ".");
    // A change that a copy killed (or whose disk failed) half way left in the data folder or on
    // a drive is finished or undone before anything else reads those files.
    std::vector<std::string> places = {"tlx01.dat"};
    for (char drive = 'A'; drive <= 'G'; ++drive) {
        places.push_back(std::string(1, drive) + ":\\tlx01.dat");
    }
    for (const std::string& place : places) {
        for (const std::string& done : domain::finishPendingChanges(files, place)) {
            std::fprintf(stderr, "inningledger: %s\n", done.c_str());
        }
    }
    std::unique_ptr<ToneSink> toneSink;
    std::unique_ptr<PrinterSink> printerSink;
    try {
        toneSink = makeToneSink(env);
        printerSink = makePrinterSink(env);
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "inningledger: %s (error %d)\n", e.what(), e.number());
        return 1;
    }

    Dispatcher::Outcome outcome{Dispatcher::Outcome::Kind::SystemEnded, {}};
    std::string failure;
    int signal = 0;
    try {
        TerminalSession terminal(env);
        Console console(terminal.display(), events);
        Keyboard keyboard(terminal.keys(), console, events);
        Sound sound(clock, events, *toneSink);
        Printer printer(*printerSink, events);
        Services sv{console, keyboard, sound, files, printer, clock, env, events};
        Dispatcher dispatcher(sv);
        try {
            outcome = dispatcher.run(first);
        } catch (const Interrupted& i) {
            signal = i.signal();
        } catch (const RuntimeError& e) {
            failure = "error " + std::to_string(e.number()) + ": " + e.what();
        } catch (const std::exception& e) {
            failure = std::string("internal error: ") + e.what();
        }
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
        std::fprintf(stderr, "inningledger: %s\n", failure.c_str());
        return 1;
    }
    if (outcome.kind == Dispatcher::Outcome::Kind::Outside) {
        return startOutsideProgram(outcome.program, env);
    }
    return 0;
}

void printHelp() {
    std::printf(
        "Usage: inningledger [PROGRAM]\n"
        "       inningledger init [FOLDER]\n"
        "       inningledger sample [FOLDER]\n"
        "       inningledger check [--folder DIR]\n"
        "       inningledger restore [--folder DIR] [--yes] TEAM\n"
        "       inningledger export [--folder DIR] [--output FILE] [--table batting|pitching]\n"
        "                          [--format csv|json] [TEAM...]\n"
        "       inningledger import-roster [--folder DIR] TEAM FILE.csv\n"
        "       inningledger games|rebuild [--folder DIR] TEAM\n"
        "       inningledger remove-game [--folder DIR] TEAM N\n"
        "\n"
        "Baseball scoring and season statistics for a team's scorer.\n"
        "With no PROGRAM the launcher (TLX) starts; PROGRAM is one of TLX, TLX01 ... TLX07\n"
        "and starts that program with an empty game state. The data files (tlx01.dat and\n"
        "the team files) are read from and written to the current folder.\n"
        "\n"
        "  init [FOLDER]    create an empty league team list in FOLDER (default .)\n"
        "  sample [FOLDER]  create a sample league in FOLDER (default .)\n"
        "  check [--folder DIR]  report problems in the league's files (writes nothing)\n"
        "  restore [--folder DIR] [--yes] TEAM  put back TEAM's file from before the last\n"
        "                   season update\n"
        "  export ...       season tables as CSV or JSON (see export --help)\n"
        "  import-roster ... add players to a team from a CSV file (all or none)\n"
        "  games [--folder DIR] TEAM  list the games in TEAM's journal\n"
        "  remove-game [--folder DIR] TEAM N  take game N out of TEAM's season totals\n"
        "  rebuild [--folder DIR] TEAM  work TEAM's season totals out from its journal\n"
        "  --help           show this text\n"
        "  --version        show the version\n"
        "\n"
        "Settings: INNINGLEDGER_DRIVE_A ... INNINGLEDGER_DRIVE_G, INNINGLEDGER_PRINTER,\n"
        "INNINGLEDGER_SOUND (see README.md).\n");
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string invoked = toUpperAscii(baseName(argc > 0 ? argv[0] : nullptr));
    if (findProgram(invoked) && args.empty()) {
        return runSystem(invoked);
    }
    if (args.empty()) {
        return runSystem("TLX");
    }
    const std::string& cmd = args[0];
    if (cmd == "--help" || cmd == "-h") {
        printHelp();
        return 0;
    }
    if (cmd == "--version") {
        std::printf("inningledger %s\n", INNINGLEDGER_VERSION);
        return 0;
    }
    if (cmd == "init" || cmd == "sample") {
        if (args.size() > 2) {
            std::fprintf(stderr, "inningledger: %s takes at most one folder\n", cmd.c_str());
            return 2;
        }
        std::string folder = args.size() == 2 ? args[1] : ".";
        return cmd == "init" ? initLeague(folder) : createSampleLeague(folder);
    }
    if (cmd == "check") {
        return checkCommand({args.begin() + 1, args.end()});
    }
    if (cmd == "restore") {
        return restoreCommand({args.begin() + 1, args.end()});
    }
    if (cmd == "export") {
        return exportCommand({args.begin() + 1, args.end()});
    }
    if (cmd == "import-roster") {
        return importRosterCommand({args.begin() + 1, args.end()});
    }
    if (cmd == "games") {
        return gamesCommand({args.begin() + 1, args.end()});
    }
    if (cmd == "remove-game") {
        return removeGameCommand({args.begin() + 1, args.end()});
    }
    if (cmd == "rebuild") {
        return rebuildCommand({args.begin() + 1, args.end()});
    }
    if (args.size() == 1 && findProgram(cmd)) {
        return runSystem(std::string(findProgram(cmd)->name));
    }
    if (args.size() == 1 && isSystemProgramName(cmd)) {
        std::fprintf(stderr, "inningledger: program %s is not part of this build yet\n",
                     toUpperAscii(cmd).c_str());
        return 1;
    }
    std::fprintf(stderr, "inningledger: unknown program or command '%s' (try --help)\n",
                 cmd.c_str());
    return 2;
}

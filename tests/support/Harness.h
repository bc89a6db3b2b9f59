#pragma once

#include <string>
#include <vector>

#include "app/Dispatcher.h"
#include "data/GameState.h"
#include "services/Clock.h"
#include "services/Console.h"
#include "services/Environment.h"
#include "services/Events.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/Keyboard.h"
#include "services/Printer.h"
#include "services/Services.h"
#include "services/Sound.h"
#include "services/ToneSink.h"
#include "support/FakeClock.h"
#include "support/FakeEnvironment.h"
#include "support/MemoryPrinterSink.h"
#include "support/RecordingToneSink.h"
#include "support/ScriptedKeySource.h"
#include "support/WatchedDisplay.h"

namespace il::test {

// A headless system: scripted keys, a fake clock, files in memory, a memory printer and a
// recording tone sink. A test scripts keys, runs a program by name and reads what it left.
class Harness {
  public:
    Harness();

    // How a run ended.
    struct Run {
        enum class End { HandOver, SystemEnded, KeysExhausted } end;
        std::string handedTo; // for HandOver
    };

    // Runs one program with the current game state until it hands over, ends the system or
    // waits for keys beyond the script.
    Run run(const std::string& program);

    // Runs `first` and follows its hand-overs with the game state, as the dispatcher does,
    // until a hand-over to `until` (which is not started), the end of the system, a program
    // this build does not hold, or the end of the keys.
    struct Chain {
        std::vector<std::string> programs; // the programs started, in order
        Run last;                          // how the last one ended
    };
    Chain runChain(const std::string& first, const std::string& until = {});

    // The whole screen against tests/golden/NAME.screen (text and colours in the screen-dump
    // form); UPDATE_GOLDEN=1 rewrites the file. A difference fails the test with the rows that
    // differ.
    void expectScreen(const std::string& name) const;
    // The text of `lines.size()` rows from (row, col), each as long as its expected line,
    // against `lines` (UTF-8, as the terminal shows the PC characters).
    void expectRegion(int row, int col, const std::vector<std::string>& lines) const;

    // The printer's bytes as lines: split after each line feed, with the carriage return
    // before it dropped; control codes stay in the lines.
    std::vector<std::string> printedLines() const;

    // Shortcuts for the screen.
    std::string text(int row, int col, int length) const {
        return console.textAt(row, col, length);
    }
    std::string row(int r) const { return console.rowText(r); }
    const Cell& cell(int row, int col) const { return console.cell(row, col); }
    // The tones that sounded, as (frequency, ticks) pairs rounded to 0.01 tick.
    std::vector<std::pair<double, double>> tonesInTicks() const;
    int beeps() const { return tones.beeps; } // calls of the beep itself

    FakeClock clock;
    FakeEnvironment env;
    MemoryFileStore store;
    Events events;
    WatchedDisplay display;
    ScriptedKeySource keys{clock};
    RecordingToneSink tones;
    MemoryPrinterSink printed;
    Console console{display, events};
    Keyboard keyboard{keys, console, events};
    Sound sound{clock, events, tones};
    Files files{store, env, "data"};
    Printer printer{printed, events, clock};
    Services sv{console, keyboard, sound, files, printer, clock, env, events};
    Dispatcher dispatcher{sv};
    GameState& game = dispatcher.game();
};

} // namespace il::test

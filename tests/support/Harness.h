#pragma once

#include <string>
#include <vector>

#include "services/Console.h"
#include "support/ExpectText.h"
#include "support/HeadlessSystem.h"
#include "support/RecordingToneSink.h"
#include "support/ScriptedKeySource.h"

namespace il::test {

// A headless system with scripted keys and a recording tone sink. A test scripts keys, runs a
// program by name and reads what it left.
class Harness : public HeadlessSystem<ScriptedKeySource, RecordingToneSink> {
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

    // The whole screen against tests/golden/NAME.screen (its text, then its colours as a
    // letter a cell with a legend: support/GoldenForm.h); UPDATE_GOLDEN=1 rewrites the file. A
    // difference fails the test with the rows of text and the runs of cells that differ.
    void expectScreen(const std::string& name) const;
    // The text of `lines.size()` rows from (row, col), each as long as its expected line,
    // against `lines` (UTF-8, as the terminal shows the PC characters).
    void expectRegion(int row, int col, const std::vector<std::string>& lines) const;

    // The printer's bytes as lines: split after each line feed, with the carriage return
    // before it dropped; control codes stay in the lines.
    std::vector<std::string> printedLines() const;

    // Shortcuts for the screen; EXPECT_TEXT(h, row, col, "...") checks a text at its place.
    std::string text(int row, int col, int length) const {
        return console.textAt(row, col, length);
    }
    std::string row(int r) const { return console.rowText(r); }
    const Cell& cell(int row, int col) const { return console.cell(row, col); }
    // The tones that sounded, as (frequency, ticks) pairs rounded to 0.01 tick.
    std::vector<std::pair<double, double>> tonesInTicks() const;
    int beeps() const { return tones.beeps; } // calls of the beep itself
};

} // namespace il::test

// How much of the screen a keystroke in the statistics grid changes, and (with
// INNINGLEDGER_BENCH=1) the benchmark figures: the bytes the terminal backend sends for a
// typed digit and an Enter, and a million keystrokes through a full grid.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "backends/terminal/CursesDisplay.h"
#include "programs/EntryRig.h"
#include "services/Console.h"

// Last: its macros (clear, move, ...) would otherwise rewrite the project's headers.
#include <curses.h>

namespace il {
namespace {

using test::keysOf;
using test::Rig;

// Counts the cells that differ from one showing of the screen to the next.
class ChangeCountingDisplay final : public Display {
  public:
    void present(const Console& screen) override {
        std::size_t i = 0;
        for (int row = 1; row <= Console::Rows; ++row) {
            for (int col = 1; col <= Console::Columns; ++col, ++i) {
                if (screen.cell(row, col) != shown_[i]) {
                    shown_[i] = screen.cell(row, col);
                    ++changedCells;
                    changedRows.insert(row);
                }
            }
        }
    }
    void reset() {
        changedCells = 0;
        changedRows.clear();
    }
    int changedCells = 0;
    std::set<int> changedRows;

  private:
    std::array<Cell, Console::Rows * Console::Columns> shown_{};
};

// What each key of `script` changed on the screen, and the service calls it took.
struct KeyChange {
    int cells;
    std::set<int> rows;
    long serviceCalls;
};
// `lead` keys first, not counted.
std::vector<KeyChange> changesPerKey(const std::string& program, const std::string& lead,
                                     const std::string& script, int players) {
    ChangeCountingDisplay display;
    Rig rig(display);
    rig.useTeamOf(players);
    std::vector<Key> keys = keysOf(lead);
    const std::size_t uncounted = keys.size();
    for (Key k : keysOf(script)) {
        keys.push_back(k);
    }
    std::vector<KeyChange> changes;
    std::size_t at = 0;
    bool first = true;
    rig.keys.remaining = static_cast<long>(keys.size());
    rig.keys.next = [&] { return keys[at++]; };
    rig.keys.beforeKey = [&] {
        if (!first) {
            changes.push_back({display.changedCells, display.changedRows, rig.keys.serviceCalls});
        }
        first = false;
        display.reset();
        rig.keys.serviceCalls = 0;
    };
    rig.runUntilKeysRunOut(program);
    changes.erase(changes.begin(), changes.begin() + static_cast<std::ptrdiff_t>(uncounted));
    return changes;
}

// A keystroke redraws at most its row (two rows for a row change), the totals bar and the
// message line: the cells that change, and the drawing calls, stay far below a page's.
TEST(EntryRedraw, AKeystrokeRedrawsAtMostItsRowTheTotalsBarAndTheMessageLine) {
    struct Step {
        const char* key;
        std::set<int> allowedRows;
        int maxCells;
        long maxServiceCalls; // a whole page takes some 700
    };
    // Row 1 of the page is screen row 6; the totals bar is row 3, the message line row 24.
    const std::vector<Step> steps = {
        {"{Tab}", {}, 0, 60}, // the row is drawn again, unchanged; only the cursor moves
        {"7", {6}, 2, 10},
        {"{Enter}", {3, 6}, 4, 80},
        {"1", {6}, 2, 10},
        {"2", {6}, 2, 10},
        {"{Enter}", {3, 6}, 4, 80},
        {"{Down}", {6, 7}, 2 * 80, 120},
        {"{Up}", {6, 7}, 2 * 80, 120},
        {"{Up}", {24}, 32, 20},
    };
    // The first Tab goes to a column of two digits: AB, and H of the pitcher entry.
    const std::vector<std::pair<std::string, std::string>> programs = {
        {"TLX05", ""}, {"TLX06", "{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}"}};
    for (const auto& [program, lead] : programs) {
        std::string script;
        for (const Step& s : steps) {
            script += s.key;
        }
        const std::vector<KeyChange> changes = changesPerKey(program, lead, script, 80);
        ASSERT_EQ(changes.size(), steps.size()) << program;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(program + " key " + std::to_string(i) + " " + steps[i].key);
            EXPECT_LE(changes[i].cells, steps[i].maxCells);
            EXPECT_LE(changes[i].serviceCalls, steps[i].maxServiceCalls);
            for (int row : changes[i].rows) {
                EXPECT_TRUE(steps[i].allowedRows.count(row)) << "row " << row << " changed";
            }
        }
    }
}

bool benchmarksWanted() {
    const char* v = std::getenv("INNINGLEDGER_BENCH");
    return v && std::string(v) == "1";
}

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(EntryBenchmark, TerminalBytesForADigitAndAnEnter) {
    if (!benchmarksWanted()) {
        GTEST_SKIP() << "set INNINGLEDGER_BENCH=1 to measure";
    }
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    std::FILE* out = std::tmpfile();
    std::FILE* in = std::fopen("/dev/null", "r");
    ASSERT_TRUE(out && in);
    SCREEN* screen = newterm("xterm-256color", out, in);
    ASSERT_NE(screen, nullptr) << "no terminal description for xterm-256color";
    set_term(screen);
    auto written = [&] {
        struct stat st {};
        fstat(fileno(out), &st);
        return st.st_size;
    };
    {
        CursesDisplay display({fileno(out), true, std::nullopt});
        Rig rig(display);
        rig.useTeamOf(80);
        const std::vector<Key> keys = keysOf("{Tab}7{Enter}12{Enter}{Down}{PgDn}");
        const std::vector<std::string> names = {"Tab",     "digit 7", "Enter", "digit 1",
                                                "digit 2", "Enter",   "Down",  "PgDn"};
        std::vector<long> bytes;
        long last = 0;
        std::size_t at = 0;
        rig.keys.remaining = static_cast<long>(keys.size());
        rig.keys.next = [&] { return keys[at++]; };
        rig.keys.beforeKey = [&] {
            bytes.push_back(written() - last);
            last = written();
        };
        rig.runUntilKeysRunOut("TLX05");
        ASSERT_EQ(bytes.size(), keys.size() + 1);
        std::printf("terminal bytes (xterm-256color, 80 x 25): first page %ld\n", bytes[0]);
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::printf("  %-8s %5ld\n", names[i].c_str(), bytes[i + 1]);
        }
        // A row's worth, not a page: a row is 80 cells.
        EXPECT_LT(bytes[2], 80);
        EXPECT_LT(bytes[3], 80);
        EXPECT_GT(bytes[0], 1000);
    }
    endwin();
    delscreen(screen);
    std::fclose(out);
    std::fclose(in);
}

TEST(EntryBenchmark, AMillionKeystrokesThroughAFullGrid) {
    if (!benchmarksWanted()) {
        GTEST_SKIP() << "set INNINGLEDGER_BENCH=1 to measure";
    }
    // Mostly digits and Enter, the moves a scorer makes, and now and then the save prompt.
    const std::vector<std::pair<Key, int>> weighted = {
        {Key::character('0'), 5},
        {Key::character('1'), 12},
        {Key::character('2'), 8},
        {Key::character('3'), 6},
        {Key::character('5'), 5},
        {Key::character('9'), 4},
        {Key::character('.'), 3},
        {keys::Enter, 20},
        {keys::Right, 8},
        {keys::Tab, 3},
        {keys::Left, 4},
        {keys::Down, 6},
        {keys::Up, 4},
        {keys::PgDn, 3},
        {keys::PgUp, 2},
        {keys::Backspace, 3},
        {keys::Esc, 1},
        {Key::character('x'), 1},
    };
    std::vector<Key> bag;
    for (const auto& [key, weight] : weighted) {
        bag.insert(bag.end(), static_cast<std::size_t>(weight), key);
    }
    constexpr long Keystrokes = 1'000'000;
    for (const char* program : {"TLX05", "TLX06"}) {
        HeadlessDisplay display;
        Rig rig(display);
        rig.useTeamOf(80);
        std::mt19937 rng(7);
        std::uniform_int_distribution<std::size_t> pick(0, bag.size() - 1);
        long typed = 0;
        long residentAtTenth = 0;
        rig.keys.remaining = Keystrokes;
        rig.keys.next = [&] {
            if (++typed == Keystrokes / 10) {
                residentAtTenth = residentKiB();
            }
            return bag[pick(rng)];
        };
        const auto start = std::chrono::steady_clock::now();
        rig.runUntilKeysRunOut(program);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long residentAtEnd = residentKiB();
        std::printf("%s: %ld keystrokes in %.2f s (%.0f ns a key); resident %ld KiB after "
                    "100000 keys, %ld KiB at the end\n",
                    program, typed, seconds, seconds * 1e9 / static_cast<double>(typed),
                    residentAtTenth, residentAtEnd);
        EXPECT_EQ(typed, Keystrokes);
        EXPECT_LT(seconds, 10.0);
        EXPECT_LT(residentAtEnd - residentAtTenth, 1024) << "memory grows with the keys";
    }
}

} // namespace
} // namespace il

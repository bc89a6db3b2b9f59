/*
 * Checks the dump of the console's screen, both its layout and its writing to a file named by an
 * environment variable. Each test gets a fresh console over a headless display. The file test
 * compares against the formatter's own output, so only the layout test pins the format itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "backends/terminal/ScreenDump.h"
#include "services/Console.h"
#include "services/Environment.h"
#include "services/Events.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

namespace il {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line here, so the line count stays exact.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct ScreenDumpTest : ::testing::Test {
    Events events;
    HeadlessDisplay display;
    // Built from display and events, so it must be declared after them.
    Console con{display, events};
};

// Glyphs come out as the terminal's UTF-8, colours as fg/bg hex digits with the blink flag.
TEST_F(ScreenDumpTest, HoldsTheTextThenTheColoursOfEveryCell) {
    con.setColour(Colour::LightRed, Colour::Blue);
    con.moveTo(1, 1);
    con.writeRepeated(201, 1); // the double frame's top-left corner
    con.setColour(blinking(Colour::BrightWhite), Colour::Black);
    // Positions count from 1: row 25 is lines[24], and OK fills columns 79 and 80.
    con.moveTo(25, 79);
    con.write("OK");

    std::vector<std::string> lines = linesOf(ScreenDump::format(con));
    ASSERT_EQ(lines.size(), 2u * Console::Rows);
    EXPECT_EQ(lines[0], "\u2554" + std::string(Console::Columns - 1, ' '));
    EXPECT_EQ(lines[24], std::string(Console::Columns - 2, ' ') + "OK");
    EXPECT_EQ(lines[25].size(), 3u * Console::Columns);
    // Light red (c) on blue (1) without blink, then an untouched cell, 70-.
    EXPECT_EQ(lines[25].substr(0, 6), "c1-70-");
    EXPECT_EQ(lines[49].substr(3 * (Console::Columns - 3)), "70-f0bf0b");
}

TEST_F(ScreenDumpTest, IsSetByItsVariableAndReplacesTheFileWhole) {
    FakeEnvironment env;
    EXPECT_FALSE(ScreenDump::fromEnvironment(env).has_value());

    test::TempFolder folder;
    std::string path = folder / "screen.dump";
    test::writeWholeFile(path, "an older, longer dump that must not survive in part\n");
    env.set("INNINGLEDGER_SCREEN_DUMP", path);
    std::optional<ScreenDump> dump = ScreenDump::fromEnvironment(env);
    ASSERT_TRUE(dump.has_value());
    con.moveTo(5, 5);
    con.write("five");
    dump->write(con);
    EXPECT_EQ(test::readWholeFile(path), ScreenDump::format(con));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

} // namespace
} // namespace il

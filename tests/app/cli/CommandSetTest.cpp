/*
 * Tests how the command line is read: the forms options may take, the messages for bad lines, the
 * way to a program start, and the help texts. The command tests run through Rig, which registers
 * one sample command and records what came of a line. A line can end in the command's body, in the
 * program start, in help or in a refusal, and the tests tell these apart by the run count, the
 * start flag, the status and the captured output. The wrapping of help text is tested directly,
 * without a Rig.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "app/cli/CommandSet.h"
#include "app/cli/HelpLayout.h"

namespace il {
namespace {

// One command shaped like the league's: -C DIR, a flag, a value option, a required TEAM and
// any more; and what the run saw.
struct Rig {
    CommandSet commands;
    std::string folder = ".";
    bool yes = false;
    std::string table;
    std::string team;
    std::vector<std::string> more;
    // How often the command's body ran. It stays 0 for help, for refused lines and for program
    // starts.
    int runs = 0;
    std::optional<std::string> program;
    std::vector<std::string> programExtra;
    std::string programFolder;
    bool programStarted = false;

    // The parser keeps references to these members and the body captures `this`, so a Rig must
    // stay where it was built and not be copied.
    Rig() {
        CLI::App& cmd = commands.add("demo", "Does a demo.\nAt length.", "Exit status: 0.",
                                     [this] { return ++runs, 0; });
        CommandSet::addFolderOption(cmd, folder);
        // Without this call the parser would accept a value on the flag, as in --yes=no; the
        // refusal test expects an error there.
        cmd.add_flag("-y,--yes", yes, "without asking")->disable_flag_override();
        cmd.add_option("-t,--table", table, "the table")->type_name("TABLE");
        cmd.add_option("TEAM", team, "the team")->required();
        // A list option without a name takes the words left after TEAM, which is why TEAM has to
        // be added first.
        cmd.add_option("MORE", more, "more teams");
    }

    // The status, with stderr into `err`.
    int run(const std::vector<std::string>& args, std::string* err = nullptr) {
        // GoogleTest allows one capture of stderr at a time, so it is ended below before the
        // status is returned, whether or not the caller asked for the text.
        testing::internal::CaptureStderr();
        // Called in place of a command when the line names a program or nothing. It only notes
        // what it was given and reports success.
        int status = commands.run(args, [this](const std::optional<std::string>& p,
                                               const std::vector<std::string>& extra,
                                               const std::string& where) {
            programStarted = true;
            program = p;
            programExtra = extra;
            programFolder = where;
            return 0;
        });
        std::string text = testing::internal::GetCapturedStderr();
        if (err) {
            *err = text;
        }
        return status;
    }
};

TEST(CommandSet, TakesTheUsualFormsOfOptions) {
    struct Case {
        std::vector<std::string> args;
        std::string folder, table, team;
        bool yes;
        std::vector<std::string> more;
    };
    // In "-yC L" the flag and the folder option share one dash, and the last letter takes the
    // value. A lone "-" is an ordinary value. After "--" nothing is an option any more, so "-x"
    // becomes the TEAM and "--yes" one of MORE, while the flag stays false.
    const Case cases[] = {
        {{"demo", "-C", "L", "x"}, "L", "", "x", false, {}},
        {{"demo", "--folder", "L", "x"}, "L", "", "x", false, {}},
        {{"demo", "--folder=L", "x"}, "L", "", "x", false, {}},
        {{"demo", "x", "-yC", "L"}, "L", "", "x", true, {}},
        {{"demo", "--table=pitching", "--yes", "x", "y"}, ".", "pitching", "x", true, {"y"}},
        {{"demo", "-t", "-", "x"}, ".", "-", "x", false, {}},
        {{"demo", "--", "-x", "--yes"}, ".", "", "-x", false, {"--yes"}},
        // The folder before the command, as git takes it.
        {{"-C", "L", "demo", "x"}, "L", "", "x", false, {}},
        {{"--folder", "L", "demo", "-y", "x"}, "L", "", "x", true, {}},
        {{"--folder=L", "demo", "x"}, "L", "", "x", false, {}},
        {{"-CL", "demo", "--", "-C"}, "L", "", "-C", false, {}},
    };
    for (const Case& c : cases) {
        // A new Rig for each case, since the values are bound to its members and would otherwise
        // carry over from the line before.
        Rig rig;
        std::string err;
        SCOPED_TRACE(testing::PrintToString(c.args));
        // The captured message is shown on failure, as the capture keeps it from the terminal.
        EXPECT_EQ(rig.run(c.args, &err), 0) << err;
        EXPECT_EQ(rig.runs, 1);
        EXPECT_EQ(rig.folder, c.folder);
        EXPECT_EQ(rig.table, c.table);
        EXPECT_EQ(rig.team, c.team);
        EXPECT_EQ(rig.yes, c.yes);
        EXPECT_EQ(rig.more, c.more);
    }
}

TEST(CommandSet, RefusesBadLinesWithAMessageAndStatusTwo) {
    // The messages are compared whole, with the hint at the end. The hint names the command once
    // the line has reached one, so a "-C" without a value before any command points to the general
    // help, while a folder given both before and after "demo" is reported under demo.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"demo"}, "inningledger: demo: TEAM is missing (try inningledger demo --help)\n"},
        {{"demo", "x", "--bogus"},
         "inningledger: demo: unknown option '--bogus' (try inningledger demo --help)\n"},
        {{"demo", "x", "-q"},
         "inningledger: demo: unknown option '-q' (try inningledger demo --help)\n"},
        {{"demo", "--folder"},
         "inningledger: demo: --folder needs a value (try inningledger demo --help)\n"},
        {{"demo", "x", "-C", "a", "-C", "b"},
         "inningledger: demo: --folder is given more than once (try inningledger demo --help)\n"},
        {{"demo", "--yes=no", "x"},
         "inningledger: demo: --yes takes no value (try inningledger demo --help)\n"},
        {{"--bogus"}, "inningledger: unknown option '--bogus' (try inningledger --help)\n"},
        {{"-C", "a", "demo", "-C", "b", "x"},
         "inningledger: demo: --folder is given more than once (try inningledger demo --help)\n"},
        {{"-C"}, "inningledger: --folder needs a value (try inningledger --help)\n"},
        {{"help", "nosuch"},
         "inningledger: help: there is no command 'nosuch'; the commands are "
         "demo, help (try inningledger help --help)\n"},
    };
    for (const auto& [args, message] : cases) {
        Rig rig;
        std::string err;
        SCOPED_TRACE(testing::PrintToString(args));
        // Status 2 marks a line that could not be understood.
        EXPECT_EQ(rig.run(args, &err), 2);
        EXPECT_EQ(err, message);
        // A refused line must have no effect, so neither the body nor the program start may have
        // been reached.
        EXPECT_EQ(rig.runs, 0);
        EXPECT_FALSE(rig.programStarted);
    }
}

TEST(CommandSet, ProgramsAndWhatFollowsThemGoToTheProgramStart) {
    Rig none;
    // An empty line is valid: it starts without a program's name, which the callback sees as an
    // empty optional.
    EXPECT_EQ(none.run({}), 0);
    EXPECT_TRUE(none.programStarted);
    EXPECT_FALSE(none.program);

    Rig program;
    // The "--" itself is dropped and the words on both sides of it reach the program.
    program.run({"TLX01", "extra", "--", "more"});
    EXPECT_EQ(program.program, std::optional<std::string>("TLX01"));
    EXPECT_EQ(program.programExtra, (std::vector<std::string>{"extra", "more"}));

    // A program followed by a command's name: the command is an argument of the program.
    Rig both;
    both.run({"TLX01", "demo", "x"});
    EXPECT_EQ(both.runs, 0);
    EXPECT_EQ(both.programExtra, (std::vector<std::string>{"demo"}));

    Rig empty;
    // An empty word is still a program's name that was given, so the optional holds "" and is not
    // empty as for a line without words.
    empty.run({""});
    EXPECT_EQ(empty.program, std::optional<std::string>(""));

    // -C DIR before a program (or none) is the folder it starts in.
    Rig inFolder;
    inFolder.run({"-C", "L", "TLX01"});
    EXPECT_EQ(inFolder.program, std::optional<std::string>("TLX01"));
    EXPECT_EQ(inFolder.programFolder, "L");
    Rig launcherInFolder;
    launcherInFolder.run({"--folder=L"});
    EXPECT_TRUE(launcherInFolder.programStarted);
    EXPECT_FALSE(launcherInFolder.program);
    EXPECT_EQ(launcherInFolder.programFolder, "L");
    // Without -C the callback gets an empty folder and not ".", so it can tell that none was asked
    // for.
    EXPECT_EQ(none.programFolder, "");
}

// "help COMMAND" is "COMMAND --help", and "help" alone "--help".
TEST(CommandSet, HelpCommandShowsTheHelpOfTheCommandNamed) {
    // The last pair shows that a folder before "help" is accepted and does not alter the text.
    const std::pair<std::vector<std::string>, std::vector<std::string>> same[] = {
        {{"help", "demo"}, {"demo", "--help"}},
        {{"help"}, {"--help"}},
        {{"help", "help"}, {"help", "--help"}},
        {{"-C", "L", "help", "demo"}, {"demo", "--help"}},
    };
    for (const auto& [asked, usual] : same) {
        SCOPED_TRACE(testing::PrintToString(asked));
        Rig a;
        testing::internal::CaptureStdout();
        EXPECT_EQ(a.run(asked), 0);
        const std::string shown = testing::internal::GetCapturedStdout();
        Rig b;
        testing::internal::CaptureStdout();
        EXPECT_EQ(b.run(usual), 0);
        EXPECT_EQ(shown, testing::internal::GetCapturedStdout());
        // Comparing the two outputs alone would also pass if both were empty, so the beginning is
        // checked too.
        EXPECT_EQ(shown.rfind("Usage: inningledger", 0), 0u) << shown;
        EXPECT_EQ(a.runs + b.runs, 0);
    }
}

// Each line of a text is a paragraph, broken at blanks to fit the width; a character of UTF-8
// takes one column; a word longer than a line stays whole.
TEST(HelpLayout, WrapsEachParagraphToTheWidth) {
    // In the UTF-8 case four letters, a blank and one more letter make 6 columns and just fit,
    // though they are 11 bytes. Blanks at the start of a paragraph are kept and repeated on its
    // further lines, while a double blank between words becomes one.
    const struct {
        std::string text;
        // `start` is the columns already taken on the first line and `indent` the blanks before
        // each further one. With width 9 and start 4, "one" reaches column 7 and " two" would
        // reach 11, so the line breaks there.
        std::size_t width, indent, start;
        std::string wrapped;
    } cases[] = {
        {"one two three four", 9, 0, 0, "one two\nthree\nfour"},
        {"one two three four", 9, 2, 4, "one\n  two\n  three\n  four"},
        {"short\nand  more words", 9, 0, 0, "short\nand more\nwords"},
        {"  lead words here", 10, 0, 0, "  lead\n  words\n  here"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xB1", 6, 0, 0,
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xB1"},
        {"a unbreakableword b", 6, 0, 0, "a\nunbreakableword\nb"},
        {"", 9, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrappedText(c.text, c.width, c.indent, c.start), c.wrapped);
    }
}

TEST(CommandSet, HelpOfACommandListsItsOptionsFromTheParser) {
    Rig rig;
    testing::internal::CaptureStdout();
    // Help is asked for without the required TEAM and must still succeed: it goes before the check
    // for missing arguments.
    EXPECT_EQ(rig.run({"demo", "-h"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rig.runs, 0);
    EXPECT_EQ(
        help.rfind(
            "Usage: inningledger demo [OPTIONS] TEAM [MORE...]\n\nDoes a demo.\nAt length.\n", 0),
        0u)
        << help;
    // Looked for one by one, so their order is left open. The folder's line is given without its
    // end, which leaves the rest of its description free to change.
    for (const char* line :
         {"  -h, --help            show this help and exit\n",
          "  -C, --folder DIR      the league's folder", "  -y, --yes             without asking\n",
          "  -t, --table TABLE     the table\n", "  TEAM                  the team\n",
          "  MORE...               more teams\n", "\nExit status: 0.\n"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line << " in:\n" << help;
    }

    Rig overall;
    testing::internal::CaptureStdout();
    EXPECT_EQ(overall.run({"--help"}), 0);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text.rfind("Usage: inningledger [PROGRAM]\n", 0), 0u) << text;
    // The line end right after "Does a demo." matters: the list of commands shows just the first
    // line of a description, and "At length." belongs to the command's own help.
    EXPECT_NE(text.find("\n  demo                  Does a demo.\n"), std::string::npos) << text;
}

} // namespace
} // namespace il

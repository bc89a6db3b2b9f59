/*
 * Checks how the printer settings are read from environment variables and paper files. A
 * FakeEnvironment holds the variables and a temporary folder holds the files, and the path of the
 * system's paper file is passed in, so where a paper or margin is expected the machine's own setup
 * plays no part. Values that cannot be used are either passed over for the next source or refused
 * with err::BadFileName, depending on the setting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "backends/printer/PaperSize.h"
#include "backends/printer/PrinterSettings.h"
#include "services/Errors.h"
#include "services/Printer.h"
#include "support/ErrorNumber.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

namespace il {
namespace {

using test::errorOf;

// The paper is taken where the system's paper settings say it, in libpaper's order, unless
// the system's own setting names one.
TEST(PaperSetting, TheSystemsPaperIsFoundWhereLibpaperLooksUnlessTheSettingNamesOne) {
    test::TempFolder dir;
    // The comment line and the empty line must be skipped before the name is found; the blanks
    // around "legal" in the next file must be trimmed.
    test::writeWholeFile(dir / "etc-papersize", "# the system's paper\n\na4\n");
    test::writeWholeFile(dir / "conf", "  legal  \n");
    std::filesystem::create_directories(dir / "home/.config");
    test::writeWholeFile(dir / "home/.config/papersize", "a5\n");
    std::filesystem::create_directories(dir / "xdg");
    test::writeWholeFile(dir / "xdg/papersize", "executive\n");
    const std::string systemFile = dir / "etc-papersize";

    // Most rows leave a lower-ranked source in place, so the expected name shows which one won.
    // Names match in any case and come back in small letters: "A4" gives "a4".
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> settings;
        std::string file; // the system's file
        const char* paper;
    } cases[] = {
        {"nothing says", {}, dir / "none", "letter"},
        {"the system's file", {}, systemFile, "a4"},
        {"the user's file before it", {{"HOME", dir / "home"}}, systemFile, "a5"},
        {"the user's XDG file",
         {{"HOME", dir / "home"}, {"XDG_CONFIG_HOME", dir / "xdg"}},
         systemFile,
         "executive"},
        {"PAPERCONF's file before them",
         {{"HOME", dir / "home"}, {"PAPERCONF", dir / "conf"}},
         systemFile,
         "legal"},
        {"PAPERSIZE before all",
         {{"PAPERCONF", dir / "conf"}, {"PAPERSIZE", "A4"}},
         systemFile,
         "a4"},
        {"a name not known is passed over", {{"PAPERSIZE", "foolscap"}}, systemFile, "a4"},
        {"the setting before all",
         {{"PAPERSIZE", "a4"}, {"INNINGLEDGER_PAPER", "Letter"}},
         systemFile,
         "letter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new environment for each row keeps the variables of one row out of the next.
        FakeEnvironment env;
        for (const auto& [name, value] : c.settings) {
            env.set(name, value);
        }
        EXPECT_EQ(pdfPageSetupSetting(env, c.file).paper.name, c.paper);
    }
}

TEST(PaperSetting, LetterAndA4HaveTheirSizes) {
    // Sizes are in points, 72 to the inch: 8.5 by 11 inches gives 612 by 792. A4 is 210 by 297 mm,
    // and 210 / 25.4 * 72 is about 595.276, hence the tolerance.
    Paper letter = *paperNamed("letter");
    EXPECT_DOUBLE_EQ(letter.width, 612);
    EXPECT_DOUBLE_EQ(letter.height, 792);
    Paper a4 = *paperNamed("A4");
    EXPECT_NEAR(a4.width, 595.276, 0.001);
    EXPECT_NEAR(a4.height, 841.890, 0.001);
    EXPECT_FALSE(paperNamed("quarto"));
}

TEST(PrinterSettings, MarginsAndTimeoutsReadOrAreRefused) {
    // A margin without a unit is in inches, so "0.5" gives 36 points, and 6.35mm is a quarter
    // inch, 18. An empty value gives the default. A margin of 0 is valid but a timeout of 0 is
    // not, so refusal is marked by a negative number.
    struct Case {
        const char* name;
        const char* value;
        double expected; // < 0: refused
    } cases[] = {
        {"INNINGLEDGER_PDF_MARGIN", "", 18},
        {"INNINGLEDGER_PDF_MARGIN", "0.5in", 36},
        {"INNINGLEDGER_PDF_MARGIN", "0.5", 36},
        {"INNINGLEDGER_PDF_MARGIN", "6.35mm", 18},
        {"INNINGLEDGER_PDF_MARGIN", "1cm", 72 / 2.54},
        {"INNINGLEDGER_PDF_MARGIN", "0pt", 0},
        {"INNINGLEDGER_PDF_MARGIN", "2in", -1},
        {"INNINGLEDGER_PDF_MARGIN", "-1mm", -1},
        {"INNINGLEDGER_PDF_MARGIN", "wide", -1},
        {"INNINGLEDGER_PDF_MARGIN", "5 mm", -1},
        {"INNINGLEDGER_PRINTER_TIMEOUT", "", Printer::DefaultTimeoutSeconds},
        {"INNINGLEDGER_PRINTER_TIMEOUT", "5", 5},
        {"INNINGLEDGER_PRINTER_TIMEOUT", "0.5", 0.5},
        {"INNINGLEDGER_PRINTER_TIMEOUT", "0", -1},
        {"INNINGLEDGER_PRINTER_TIMEOUT", "30s", -1},
        {"INNINGLEDGER_PRINTER_TIMEOUT", "100000", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        FakeEnvironment env;
        env.set(c.name, c.value);
        bool timeout = std::string(c.name) == "INNINGLEDGER_PRINTER_TIMEOUT";
        // The call is wrapped so that it runs only inside errorOf or EXPECT_NEAR; a refused value
        // then raises its error where errorOf can catch it.
        auto value = [&] {
            return timeout ? printerTimeoutSetting(env)
                           : pdfPageSetupSetting(env, "/nonexistent").margin;
        };
        if (c.expected < 0) {
            EXPECT_EQ(errorOf([&] { value(); }), err::BadFileName);
        } else {
            EXPECT_NEAR(value(), c.expected, 1e-9);
        }
    }
    FakeEnvironment env;
    // An unknown name here is refused, while an unknown PAPERSIZE, as in the foolscap row above,
    // only passes the choice on to the next source.
    env.set("INNINGLEDGER_PAPER", "quarto");
    EXPECT_EQ(errorOf([&] { pdfPageSetupSetting(env); }), err::BadFileName);
}

} // namespace
} // namespace il

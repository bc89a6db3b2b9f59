/*
 * Checks how paper size, page margin and printer timeout are read from settings and which values
 * are refused. libpaper reads the real process environment, so PaperSettings changes that for the
 * length of a case, while the program's own settings go into a FakeEnvironment handed to the
 * function under test. Tables of cases drive both larger tests, with lengths in points, 72 to the
 * inch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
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

// libpaper's settings in the process environment, as a test sets them, put back afterwards.
class PaperSettings {
  public:
    // Both old values are saved before either is changed, so the destructor can put back what the
    // process started with. An empty argument means the variable is to be unset.
    PaperSettings(const std::string& size, const std::string& conf) {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // The value is copied at once, since the pointer from getenv may not survive a later
            // setenv or unsetenv.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        put("PAPERSIZE", size);
        put("PAPERCONF", conf);
    }
    ~PaperSettings() {
        for (const auto& [name, value] : saved_) {
            // A variable that was not set comes back as an empty string, which put turns into
            // unsetting it.
            put(name, value.value_or(""));
        }
    }
    // A copy would restore the environment a second time, perhaps in the middle of another case.
    PaperSettings(const PaperSettings&) = delete;
    PaperSettings& operator=(const PaperSettings&) = delete;

  private:
    static void put(const std::string& name, const std::string& value) {
        if (value.empty()) {
            unsetenv(name.c_str());
        } else {
            // The final 1 makes setenv replace a value that is already there.
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    static constexpr const char* Names[] = {"PAPERSIZE", "PAPERCONF"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The paper is the system's as libpaper finds it, in any of its sizes, unless the system's
// own setting names one; a name that is no size known is Letter with a warning that names it
// and where it was found.
TEST(PaperSetting, TheSystemsPaperIsLibpapersUnlessTheSettingNamesOne) {
    test::TempFolder dir;
    // The comment, the empty line and the blanks around the name must all be passed over for this
    // file to give a4.
    test::writeWholeFile(dir / "a4", "# the system's paper\n\n  a4  \n");
    test::writeWholeFile(dir / "unknown", "foolscap\n");
    const std::string a4File = dir / "a4";
    const std::string unknownFile = dir / "unknown";

    // The rows go up in precedence: PAPERSIZE wins over PAPERCONF's file, and INNINGLEDGER_PAPER
    // over both. In the first row PAPERCONF names a file that is never written, and the result is
    // letter.
    struct Case {
        const char* what;
        std::string papersize, paperconf, setting;
        const char* paper;
        double width, height;
        std::vector<std::string> warned; // each is in the warning; none: no warning
    } cases[] = {
        {"nothing says", "", dir / "none", "", "letter", 612, 792, {}},
        {"PAPERCONF's file", "", a4File, "", "a4", 595.276, 841.890, {}},
        {"PAPERSIZE before it, in any case", "Legal", a4File, "", "legal", 612, 1008, {}},
        {"a size beyond the common ones", "11x17", "", "", "11x17", 792, 1224, {}},
        {"another", "halfletter", "", "", "halfletter", 396, 612, {}},
        {"an A size", "a6", "", "", "a6", 297.638, 419.528, {}},
        {"the setting before all", "a4", a4File, "Ledger", "ledger", 1224, 792, {}},
        {"an unknown name from PAPERSIZE",
         "foolscap",
         a4File,
         "",
         "letter",
         612,
         792,
         {"\"foolscap\"", "PAPERSIZE"}},
        {"an unknown name from a file",
         "",
         unknownFile,
         "",
         "letter",
         612,
         792,
         {"\"foolscap\"", unknownFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must stay alive until the paper has been read; it restores the environment when this
        // pass of the loop ends.
        PaperSettings settings(c.papersize, c.paperconf);
        FakeEnvironment env;
        if (!c.setting.empty()) {
            env.set("INNINGLEDGER_PAPER", c.setting);
        }
        std::string warning;
        // An unknown name in PAPERSIZE or in the file does not stop the call: it yields letter and
        // fills the warning.
        Paper paper = pdfPageSetupSetting(env, &warning).paper;
        EXPECT_EQ(paper.name, c.paper);
        // The table gives sizes to three decimals, such as 595.276 for the 210 mm of A4, hence the
        // tolerance.
        EXPECT_NEAR(paper.width, c.width, 0.001);
        EXPECT_NEAR(paper.height, c.height, 0.001);
        if (c.warned.empty()) {
            EXPECT_EQ(warning, "");
        }
        for (const std::string& part : c.warned) {
            EXPECT_NE(warning.find(part), std::string::npos) << warning;
        }
    }
}

// The name that comes back is in lower case however it was asked for. An empty name matches no
// size.
TEST(PaperSetting, NamesAreLibpapersInAnyCase) {
    EXPECT_EQ(paperNamed("A4")->name, "a4");
    EXPECT_EQ(paperNamed("HALFLETTER")->name, "halfletter");
    EXPECT_FALSE(paperNamed("foolscap"));
    EXPECT_FALSE(paperNamed(""));
}

// A margin without a unit is in inches, so 0.5 gives 36 points, and 6.35mm is a quarter inch, 18
// points. Zero is a valid margin but not a valid timeout, and a timeout takes no unit. A blank
// between number and unit is refused.
TEST(PrinterSettings, MarginsAndTimeoutsReadOrAreRefused) {
    struct Case {
        const char* name;
        const char* value;
        // The mark for refusal is negative because 0 is itself an expected margin.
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
        // Set even when the value is empty, so these rows show that an empty setting gives the
        // default.
        env.set(c.name, c.value);
        bool timeout = std::string(c.name) == "INNINGLEDGER_PRINTER_TIMEOUT";
        // Wrapped in a lambda so that errorOf can make the call itself and report the error it
        // raises.
        auto value = [&] {
            return timeout ? printerTimeoutSetting(env) : pdfPageSetupSetting(env).margin;
        };
        if (c.expected < 0) {
            EXPECT_EQ(errorOf([&] { value(); }), err::BadFileName);
        } else {
            EXPECT_NEAR(value(), c.expected, 1e-9);
        }
    }
    FakeEnvironment env;
    // Unlike an unknown name in PAPERSIZE, which ends in letter and a warning, this one stands in
    // the program's own setting, and the call, given no warning string, is refused.
    env.set("INNINGLEDGER_PAPER", "foolscap");
    EXPECT_EQ(errorOf([&] { pdfPageSetupSetting(env); }), err::BadFileName);
}

} // namespace
} // namespace il

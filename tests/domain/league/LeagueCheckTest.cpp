/*
 * Damages known-good league files in one small way at a time and expects the league check to name
 * the exact file, record and field. Most cases start from the bytes of one three-player team,
 * overwrite a field in place with `poke`, and hand the result to `checkTeamFile`; others spoil
 * files on disk and run `checkLeague` over the whole folder. The last test also feeds the damaged
 * bytes to the two readers, so that check and readers are held to the same rules. The undamaged
 * bytes must give no problem at all, or the counts of problems would mean nothing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "backends/files/HostFileStore.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "data/TeamFileImage.h"
#include "data/TeamRecords.h"
#include "domain/league/LeagueCheck.h"
#include "domain/league/SampleLeague.h"
#include "services/Errors.h"
#include "services/Files.h"
#include "support/FakeEnvironment.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace il::domain {
namespace {

// A three-player team: blocks at 82, 87 and 92.
std::string teamBytes(test::Harness& h) {
    // The figures must agree with each other, since the check recomputes them: 12 hits in 40 at
    // bats is the 300 average given here.
    test::TeamBuilder team("CHECKS");
    team.player("ADAMS", "A", "1", "2").batting({10, 40, 5, 12, 2}).battingAverage(300);
    team.player("BAKER", "B", "2", "1").pitching(2, 1, 3, 3, 1, 0, 0, "20.1", 18, 7, 5, 14);
    // These texts also follow from the counts above: 9 x 7 / 20 1/3 innings is 3.10, and 2 wins
    // with 1 loss is 2 / 3, or 067. Changing a pitching count means changing them too.
    team.pitchingTexts("3.10", "067");
    team.player("COLE", "C", "3", "7").batting({1, 0});
    std::string name = team.save(h);
    return h.files.readWhole(name);
}

// Sets `text` into the field at `offset` of record `record` (from 1).
void poke(std::string& bytes, int record, int offset, std::string_view text) {
    // The new text replaces as many bytes as it has, so the file keeps its length and later
    // records stay in place. That holds while the text lies wholly inside the file; the text must
    // also be padded to the field's full width, or old characters remain behind it.
    bytes.replace(static_cast<std::size_t>(record - 1) * TeamRecordLength +
                      static_cast<std::size_t>(offset),
                  text.size(), text);
}

TEST(LeagueCheck, TheSampleLeagueIsClean) {
    test::Harness h;
    writeSampleLeague(h.files);
    EXPECT_EQ(checkLeague(h.files), std::vector<FileProblem>{});
}

TEST(LeagueCheck, EachDamageIsReportedWithItsRecordAndField) {
    // Record 0 stands for a problem of the whole file rather than of one record. The second record
    // of a block holds batting totals and the fifth pitching totals, so 83 is ADAMS's batting, 91
    // is BAKER's pitching (87 + 4) and 93 is COLE's batting.
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        int record;
        const char* field;
        bool alone = true; // the only problem reported
    } cases[] = {
        {"no end marker",
         [](std::string& b) {
             // Three players and 78 fillers take up all 81 roster records, so no end marker is
             // left. The fillers are bad entries themselves, which is why this case allows further
             // problems.
             for (int r = 4; r <= 81; ++r) {
                 poke(b, r, 0, "FILLER           ");
             }
         },
         0, "LastName", false},
        {"block below 82", [](std::string& b) { poke(b, 1, 38, " 50"); }, 1, "BlockStart"},
        {"block past the end", [](std::string& b) { poke(b, 3, 38, "999"); }, 3, "BlockStart"},
        {"overlapping blocks", [](std::string& b) { poke(b, 2, 38, " 84"); }, 2, "BlockStart"},
        {"count that does not read", [](std::string& b) { poke(b, 83, 4, "1O  "); }, 83,
         "BattingTotals.Games"},
        {"more hits than at bats", [](std::string& b) { poke(b, 93, 16, "   5"); }, 93,
         "BattingTotals.Hits"},
        {"innings with three outs", [](std::string& b) { poke(b, 91, 32, " 20.3"); }, 91,
         "PitchingTotals.InningsText"},
        {"average against its counts", [](std::string& b) { poke(b, 1, 41, "450 "); }, 1,
         "AvgText"},
        {"percentage against its record", [](std::string& b) { poke(b, 91, 53, " 100"); }, 91,
         "PitchingTotals.PctText"},
    };
    for (const Case& c : cases) {
        test::Harness h;
        std::string bytes = teamBytes(h);
        // Proves the starting bytes have no problem, so whatever is found below comes from the
        // damage alone.
        ASSERT_EQ(checkTeamFile("CHECKS.TEM", bytes), std::vector<FileProblem>{});
        c.damage(bytes);
        std::vector<FileProblem> found = checkTeamFile("CHECKS.TEM", bytes);
        // Looks for the expected problem anywhere in the list, because the order of problems is
        // not what this test is about.
        auto it = std::find_if(found.begin(), found.end(), [&](const FileProblem& p) {
            return p.file == "CHECKS.TEM" && p.record == c.record && p.field == c.field;
        });
        EXPECT_NE(it, found.end()) << c.what;
        if (c.alone) {
            // The message is built when the count is wrong, which includes an empty list, so
            // `found[0]` must be guarded.
            EXPECT_EQ(found.size(), 1u) << c.what << ": " << (found.empty() ? "" : found[0].what);
        }
    }
}

TEST(LeagueCheck, AMissingTeamFileAndAShortFileAreReported) {
    test::Harness h;
    writeSampleLeague(h.files);
    std::string victim = sampleTeamFileNames().front();
    std::string onDisk = h.files.hostPath(victim);
    h.files.remove(victim);
    std::vector<FileProblem> found = checkLeague(h.files);
    ASSERT_EQ(found.size(), 1u);
    // The problem carries the bare file name, so the folder is cut off the host path after its
    // last slash.
    EXPECT_EQ(found[0].file, onDisk.substr(onDisk.rfind('/') + 1));
    EXPECT_NE(found[0].what.find("missing"), std::string::npos);

    // 70 bytes break two rules at once: they are one 60-byte record with 10 bytes over, and far
    // fewer than 81 records.
    std::vector<FileProblem> cut = checkTeamFile("CUT.TEM", std::string(70, ' '));
    ASSERT_GE(cut.size(), 2u);
    EXPECT_NE(cut[0].what.find("60-byte"), std::string::npos);
    EXPECT_NE(cut[1].what.find("81 roster records"), std::string::npos);
}

// A team file or league list that is there but cannot be read is named by its true error,
// with its number and reason, not called missing: an unreadable file (error 70), a folder in
// its place (75).
TEST(LeagueCheck, AFileThatCannotBeReadIsNamedByItsError) {
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const std::string&)> spoil;
        const char* found; // the problem's text begins so
        const char* reason;
    };
    // Clearing the permission bits does not stop a privileged user from reading, so the check
    // itself must run as another user.
    const auto unreadable = [](const std::string& path) { ::chmod(path.c_str(), 0); };
    // The file has to go first, as a folder cannot be created under a name that is taken.
    const auto folder = [](const std::string& path) {
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
    };
    const std::vector<Case> cases = {
        {"an unreadable team file", "TIGERS.TEM", unreadable, "cannot read ",
         "Permission denied (error 70)"},
        {"a folder for a team file", "TIGERS.TEM", folder, "cannot read ", "(error 75)"},
        {"an unreadable league list", "tlx01.dat", unreadable, "cannot read ",
         "Permission denied (error 70)"},
        {"a folder for the league list", "tlx01.dat", folder, "cannot read ", "(error 75)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder dir;
        ::chmod(dir.path().c_str(), 0755); // the unprivileged check must get in
        FakeEnvironment env;
        HostFileStore store;
        Files files(store, env, dir.path());
        // The team and the list are both written whole before anything is spoiled, so the spoiled
        // file is the single fault in the league.
        test::TeamBuilder("TIGERS").player("ADAMS", "AL").write(files, "TIGERS.TEM");
        LeagueTeamList list;
        list.add("TIGERS");
        list.save(files, "tlx01.dat");
        c.spoil(dir / c.name);
        // The problems come back joined into one string, one line for each, which the assertions
        // below take apart again.
        std::optional<std::string> found = test::unprivileged([&] {
            std::string text;
            for (const FileProblem& p : checkLeague(files)) {
                text += p.file + ": " + p.what + "\n";
            }
            return text;
        });
        // The skip ends the whole test, not just this case, so the remaining cases do not run
        // either.
        if (!found) {
            GTEST_SKIP() << "no user without privileges to run the check as";
        }
        // `rfind` with position 0 can match only at the very start, so this says that the text
        // begins with the file name and the expected words.
        EXPECT_EQ(found->rfind(std::string(c.name) + ": " + c.found, 0), 0u) << *found;
        EXPECT_NE(found->find(c.reason), std::string::npos) << *found;
        EXPECT_EQ(found->find("missing"), std::string::npos) << *found;
        // One newline means one problem: a list that cannot be read must not also bring complaints
        // about its teams.
        EXPECT_EQ(std::count(found->begin(), found->end(), '\n'), 1) << *found;
    }
}

} // namespace
} // namespace il::domain

namespace il::domain {
namespace {

// The text of the RuntimeError `action` throws; empty when it throws none.
std::string refusalOf(const std::function<void()>& action) {
    // Only a RuntimeError counts as a refusal. Another kind of exception passes through and fails
    // the test.
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.what();
    }
    return {};
}

// The reader, the team file in memory and the check take the same rules: what the readers
// refuse, the check reports in the same words.
TEST(LeagueCheck, TheReadersRefuseWhatTheCheckReportsInTheSameWords) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        // The false cases have a sound roster, so opening succeeds and the fault shows when the
        // block number is followed.
        bool refusedOnOpen; // else refused when the block is read
    } cases[] = {
        {"short file", [](std::string& b) { b.resize(80 * TeamRecordLength); }, true},
        {"no end marker",
         [](std::string& b) {
             for (int r = 4; r <= 81; ++r) {
                 poke(b, r, 0, "FILLER           ");
             }
         },
         true},
        {"block below 82", [](std::string& b) { poke(b, 1, 38, " 50"); }, false},
        {"block past the end", [](std::string& b) { poke(b, 3, 38, "999"); }, false},
    };
    for (const Case& c : cases) {
        test::Harness h;
        std::string bytes = teamBytes(h);
        c.damage(bytes);
        // The readers take their input from the file store, so the damaged bytes must be saved
        // before they are tried.
        h.files.replaceWhole("CHECKS.TEM", bytes);
        std::vector<FileProblem> found = checkTeamFile("CHECKS.TEM", bytes);
        ASSERT_FALSE(found.empty()) << c.what;
        const std::string& reported = found.front().what;

        // A refusal can come from `open` or from any `readBlock`; the first one thrown ends the
        // loop and is the text kept.
        std::string reader = refusalOf([&] {
            TeamFile team = TeamFile::open(h.files, "CHECKS.TEM");
            for (int slot = 1; slot <= team.rosterCount(); ++slot) {
                team.readBlock(slot);
            }
        });
        // Loading and then asking for the blocks covers both moments of refusal. The next call
        // loads without asking, which tells the two moments apart.
        std::string image =
            refusalOf([&] { TeamFileImage::load(h.files, "CHECKS.TEM").rosterBlocks(); });
        std::string opened = refusalOf([&] { TeamFileImage::load(h.files, "CHECKS.TEM"); });
        // The refusal may say more than the check does, so the check's words need only appear
        // within it.
        EXPECT_NE(image.find(reported), std::string::npos) << c.what << ": " << image;
        EXPECT_EQ(opened.empty(), !c.refusedOnOpen) << c.what << ": " << opened;
        if (c.refusedOnOpen) {
            EXPECT_NE(reader.find(reported), std::string::npos) << c.what << ": " << reader;
        } else {
            // Record at a time, the block is refused where it is read.
            EXPECT_NE(reader.find("player block at record"), std::string::npos) << reader;
        }
    }
}

} // namespace
} // namespace il::domain

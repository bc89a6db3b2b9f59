/*
 * Puts spoiled, misplaced or locked files into a real temporary folder and checks that the readers
 * of team files and of the league list refuse them with the right error number and message. A
 * valid team file is built once per test and kept as bytes, and each test then writes, cuts, links
 * or locks from that copy. Failures arrive as RuntimeError and are turned into plain values, so
 * that number and text can be compared side by side. Folder listings and file contents are
 * compared afterwards to show that a refusal changed nothing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "backends/files/HostFileStore.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "services/Errors.h"
#include "services/Files.h"
#include "support/ErrorNumber.h"
#include "support/FakeEnvironment.h"
#include "support/TeamBuilder.h"
#include "support/TempFolder.h"

namespace il {
namespace {

struct Refusal {
    // Zero means that the action was not refused.
    int number = 0;
    std::string message;
};

Refusal refusalOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return {e.number(), e.what()};
    }
    return {};
}

std::set<std::string> namesIn(const std::string& folder) {
    // A directory is listed in no particular order; the set makes two listings comparable.
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

// A league folder whose team file or list was put there, or spoiled, from outside.
struct BadFiles : ::testing::Test {
    // The folder has to come before files, which takes its path when it is built.
    test::TempFolder dir;
    test::TempFolder outside;
    FakeEnvironment env;
    HostFileStore store;
    Files files{store, env, dir.path()};
    std::string goodTeam;

    void SetUp() override {
        // The good bytes come from the program's own writer, and the file is then removed so that
        // each test starts with an empty folder.
        test::TeamBuilder("TIGERS").player("ADAMS", "AL").write(files, "GOOD.TEM");
        goodTeam = test::readWholeFile(dir / "GOOD.TEM");
        std::filesystem::remove(dir / "GOOD.TEM");
    }

    // Both readers refuse `name` with `number` and a message holding `words`, and neither a
    // save over it nor the refusal changes a file here or outside.
    void expectRefused(const std::string& name, int number, const std::string& words) {
        // Comparing the listings before and after would reveal a temporary file left behind by a
        // failed save. They hold names only, so a test that cares about contents compares those
        // itself.
        const auto here = namesIn(dir.path());
        const auto there = namesIn(outside.path());
        for (const auto& load :
             {std::function<void()>([&] { TeamFileImage::load(files, name); }),
              std::function<void()>([&] { LeagueTeamList::load(files, name); })}) {
            Refusal r = refusalOf(load);
            EXPECT_EQ(r.number, number) << name << ": " << r.message;
            EXPECT_NE(r.message.find(words), std::string::npos) << r.message;
        }
        // Saving must fail as well. A save that succeeded would put an ordinary file where the
        // link, folder or pipe stood.
        EXPECT_NE(refusalOf([&] { files.replaceWhole(name, goodTeam); }).number, 0) << name;
        EXPECT_EQ(namesIn(dir.path()), here);
        EXPECT_EQ(namesIn(outside.path()), there);
    }
};

TEST_F(BadFiles, ASymbolicLinkOutOfTheLeagueFolderIsNeitherReadNorWrittenThrough) {
    test::writeWholeFile(outside / "ELSEWHERE.TEM", goodTeam);
    std::filesystem::create_symlink(outside / "ELSEWHERE.TEM", dir / "TIGERS.TEM");
    expectRefused("TIGERS.TEM", err::PathFileAccess, "symbolic link out of its folder");
    EXPECT_EQ(test::readWholeFile(outside / "ELSEWHERE.TEM"), goodTeam);
    // Neither a file nor nothing: a new team file is not made in its place.
    EXPECT_EQ(test::errorOf([&] { files.probe("TIGERS.TEM"); }), err::PathFileAccess);
    EXPECT_FALSE(files.opensForReading("TIGERS.TEM"));
}

TEST_F(BadFiles, ASymbolicLinkInsideTheFolderIsFollowedAndItsFileReplaced) {
    test::writeWholeFile(dir / "REAL.TEM", goodTeam);
    // The link's target is relative and so resolves inside the league folder, unlike the absolute
    // path outside it in the test before.
    std::filesystem::create_symlink("REAL.TEM", dir / "TIGERS.TEM");
    TeamFileImage image = TeamFileImage::load(files, "TIGERS.TEM");
    RosterEntry entry = image.rosterEntry(1);
    entry.FirstName = "ALBERT";
    image.setRosterEntry(1, entry);
    image.save(files);
    // The save must go to REAL.TEM. Replacing the name TIGERS.TEM itself would turn the link into
    // a file and leave the old data in REAL.TEM.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "TIGERS.TEM"));
    EXPECT_EQ(test::readWholeFile(dir / "REAL.TEM"), image.bytes());
}

TEST_F(BadFiles, AFolderOrANamedPipeInPlaceOfTheFileIsRefusedAndLeftThere) {
    std::filesystem::create_directory(dir / "TIGERS.TEM");
    expectRefused("TIGERS.TEM", err::PathFileAccess, "TIGERS.TEM");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "TIGERS.TEM"));

    // A plain open of a named pipe for reading waits until something opens it for writing, and
    // nothing here does. The refusal has to come without such a wait, or the test would hang.
    ASSERT_EQ(::mkfifo((dir / "tlx01.dat").c_str(), 0644), 0);
    expectRefused("tlx01.dat", err::PathFileAccess, "not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "tlx01.dat"));
}

TEST_F(BadFiles, AnOverLongFileIsRefusedBeforeItIsTakenIn) {
    // The padding alone is as long as the limit, so with the good team in front the file is
    // certain to exceed it. The list below is a single byte over its own limit.
    test::writeWholeFile(dir / "TIGERS.TEM",
                         goodTeam + std::string(TeamFileImage::MaxFileBytes, ' '));
    Refusal team = refusalOf([&] { TeamFileImage::load(files, "TIGERS.TEM"); });
    EXPECT_EQ(team.number, err::BadRecordNumber);
    EXPECT_NE(team.message.find("too long"), std::string::npos) << team.message;

    test::writeWholeFile(dir / "tlx01.dat", std::string(LeagueTeamList::MaxFileBytes + 1, 'A'));
    Refusal list = refusalOf([&] { LeagueTeamList::load(files, "tlx01.dat"); });
    EXPECT_EQ(list.number, err::BadRecordNumber);
    EXPECT_NE(list.message.find("too long"), std::string::npos) << list.message;
}

TEST_F(BadFiles, ATruncatedTeamFileIsRefusedAndATruncatedListReadAsFarAsItGoes) {
    // The cut leaves 80 * 60 + 17 = 4817 bytes, which is too few for the 81 roster records and
    // does not end on a multiple of 80.
    test::writeWholeFile(dir / "TIGERS.TEM", goodTeam.substr(0, 80 * 60 + 17));
    Refusal team = refusalOf([&] { TeamFileImage::load(files, "TIGERS.TEM"); });
    EXPECT_EQ(team.number, err::BadRecordNumber);
    EXPECT_NE(team.message.find("shorter than its 81 roster records"), std::string::npos);

    // Cut inside the first record's sixth entry: the five whole names are the list.
    std::string cut;
    std::vector<std::string> names;
    for (const char* name : {"BEARS", "CUBS", "LIONS", "OWLS", "RAYS"}) {
        names.push_back(LeagueTeamList::padded(name));
        cut += names.back();
    }
    // TIG lacks the padding of a whole entry, so it is dropped without an error.
    cut += "TIG";
    test::writeWholeFile(dir / "tlx01.dat", cut);
    EXPECT_EQ(LeagueTeamList::load(files, "tlx01.dat").names(), names);
    // Reading must not tidy the file: the cut entry is still on disk afterwards.
    EXPECT_EQ(test::readWholeFile(dir / "tlx01.dat"), cut);
}

// Permissions do not hold for the superuser: these cases cannot be made there.
bool permissionsHold() {
    return ::geteuid() != 0;
}

TEST_F(BadFiles, AnUnreadableFileSaysSoInsteadOfNotFound) {
    if (!permissionsHold()) {
        GTEST_SKIP() << "running as root: permissions are not enforced";
    }
    test::writeWholeFile(dir / "TIGERS.TEM", goodTeam);
    ::chmod((dir / "TIGERS.TEM").c_str(), 0);
    Refusal r = refusalOf([&] { TeamFileImage::load(files, "TIGERS.TEM"); });
    EXPECT_EQ(r.number, err::PermissionDenied);
    EXPECT_NE(r.message.find("Permission denied"), std::string::npos) << r.message;
    test::writeWholeFile(dir / "tlx01.dat", LeagueTeamList::padded("LIONS"));
    ::chmod((dir / "tlx01.dat").c_str(), 0);
    EXPECT_EQ(refusalOf([&] { LeagueTeamList::load(files, "tlx01.dat"); }).number,
              err::PermissionDenied);
}

TEST_F(BadFiles, AFolderThatMayNotBeWrittenRefusesEverySaveAndKeepsTheOldFiles) {
    if (!permissionsHold()) {
        GTEST_SKIP() << "running as root: permissions are not enforced";
    }
    test::writeWholeFile(dir / "TIGERS.TEM", goodTeam);
    LeagueTeamList list;
    list.add("TIGERS");
    list.save(files, "tlx01.dat");
    const std::string oldList = test::readWholeFile(dir / "tlx01.dat");
    // Both files are loaded while the folder is still writable, so the refusals further down can
    // come only from the saves.
    TeamFileImage image = TeamFileImage::load(files, "TIGERS.TEM");
    LeagueTeamList loaded = LeagueTeamList::load(files, "tlx01.dat");
    ::chmod(dir.path().c_str(), 0555); // as a read-only file system looks to a writer
    RosterEntry entry = image.rosterEntry(1);
    entry.FirstName = "ALBERT";
    image.setRosterEntry(1, entry);
    Refusal team = refusalOf([&] { image.save(files); });
    loaded.add("LIONS");
    Refusal league = refusalOf([&] { loaded.save(files, "tlx01.dat"); });
    ::chmod(dir.path().c_str(), 0755);
    // The folder is writable again before the checks begin, since a folder without write
    // permission also refuses to have its entries removed.
    EXPECT_EQ(team.number, err::PermissionDenied);
    EXPECT_NE(team.message.find("cannot write"), std::string::npos) << team.message;
    EXPECT_EQ(league.number, err::PermissionDenied);
    EXPECT_EQ(test::readWholeFile(dir / "TIGERS.TEM"), goodTeam);
    EXPECT_EQ(test::readWholeFile(dir / "tlx01.dat"), oldList);
    // No half-written temporary file may remain beside the two old ones.
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"TIGERS.TEM", "tlx01.dat"}));
}

} // namespace
} // namespace il

#include <gtest/gtest.h>

#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "support/ErrorNumber.h"
#include "support/FakeEnvironment.h"

namespace il {
namespace {

struct FileNamesTest : ::testing::Test {
    // The members are built before this body runs, so files already exists when the drives are
    // set, and the mapping relies on Files reading them later. One folder ends in a slash and the
    // other does not; both must give paths with a single slash at the join.
    FileNamesTest() {
        env.set("INNINGLEDGER_DRIVE_B", "/mnt/floppy");
        env.set("INNINGLEDGER_DRIVE_C", "/srv/c/");
        store.addFolder("data");
    }
    // Gives the error number a name raises, or 0 when it is accepted.
    int errorFor(std::string_view name) {
        try {
            files.hostPath(name);
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return 0;
    }

    FakeEnvironment env;
    MemoryFileStore store;
    Files files{store, env, "data"};
};

// Blanks that pad a name to eight characters are removed before the dot, so "TIG     .TEM" becomes
// "TIG.TEM". A leading backslash means the data folder and not the root of the host.
TEST_F(FileNamesTest, OldNamesMapToHostPaths) {
    struct Case {
        std::string_view name;
        std::string path;
    };
    const Case cases[] = {
        {"tlx01.dat", "data/tlx01.dat"},
        {"TIG     .TEM", "data/TIG.TEM"},
        {"NOTES   ", "data/NOTES"},
        {"Tigers.Tem", "data/Tigers.Tem"},
        {"\\DATA\\x.dat", "data/DATA/x.dat"},
        {"B:\\ddd\\TIGERS  .TEM", "/mnt/floppy/ddd/TIGERS.TEM"},
        {"b:\\ddd\\TIGERS  .TEM", "/mnt/floppy/ddd/TIGERS.TEM"},
        {"B:\\one\\two\\x.TEM", "/mnt/floppy/one/two/x.TEM"},
        {"B:tlx01.dat", "/mnt/floppy/tlx01.dat"},
        {"C:\\", "/srv/c/"},
        {"C:\\tlx01.dat", "/srv/c/tlx01.dat"},
        // Folders of PATH: host paths, with or without the "\" the file check appends.
        {"/home/u/league/tlx01.dat", "/home/u/league/tlx01.dat"},
        {"/home/u/league\\tlx01.dat", "/home/u/league/tlx01.dat"},
        {"/home/u/league/\\tlx01.dat", "/home/u/league/tlx01.dat"},
        {"/home/u/league\\TIGERS  .TEM", "/home/u/league/TIGERS.TEM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.hostPath(c.name), c.path) << c.name;
    }
}

// A slash counts only at the very start, so "a/b.dat" is refused. Parts made of dots are refused
// at any depth, which keeps a name from climbing out of its folder.
TEST_F(FileNamesTest, BadNamesAreRefused) {
    const std::string_view refused[] = {
        "",
        "a/b.dat",
        "B:\\ddd/x.TEM",
        "..",
        ".",
        "B:\\..\\x",
        "\\ddd\\..\\..\\x",
        "ddd\\...\\x",
        "   ",
        "    .TEM",
        "ab:y.dat",
        "1:x.dat",
        "a\\\\b.dat",
        "/home/u\\..\\x.dat",
    };
    for (std::string_view name : refused) {
        EXPECT_EQ(errorFor(name), err::BadFileName) << name;
    }
    // The length is given because a view made from the bare literal would end at the null and hold
    // just "tl", which is a good name.
    EXPECT_EQ(errorFor(std::string_view("tl\0x.dat", 8)), err::BadFileName);
    // A name ending in a backslash names a folder.
    EXPECT_EQ(files.hostPath("B:\\ddd\\"), "/mnt/floppy/ddd/");
}

// A single letter without a setting is a proper drive that is not ready, unlike "ab:" or "1:",
// which are bad names.
TEST_F(FileNamesTest, AnUnmappedDriveIsNotReady) {
    EXPECT_EQ(errorFor("E:\\x.TEM"), err::DiskNotReady);
    EXPECT_EQ(errorFor("g:x.TEM"), err::DiskNotReady);
    EXPECT_EQ(errorFor("H:x.TEM"), err::DiskNotReady);
}

// probe answers false only for a file that is not there; a name it cannot look up, or a file
// it cannot look at, is no answer. The file check's question is answered false by all of them.
TEST_F(FileNamesTest, ProbeTellsAnAbsentFileFromOneItCannotLookAt) {
    store.put("data/tlx01.dat", "x");
    store.addFolder("data/sub.dat");
    EXPECT_TRUE(files.probe("tlx01.dat"));
    EXPECT_FALSE(files.probe("other.dat"));
    EXPECT_FALSE(store.exists("data/other.dat")); // probing creates nothing
    const std::pair<std::string_view, int> noAnswer[] = {
        {"E:\\tlx01.dat", err::DiskNotReady},
        {"a/tlx01.dat", err::BadFileName},
        {"sub.dat", err::PathFileAccess},
    };
    for (const auto& c : noAnswer) {
        const std::string_view name = c.first;
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(test::errorOf([&] { files.probe(name); }), c.second);
        EXPECT_FALSE(files.opensForReading(name));
    }
    EXPECT_TRUE(files.opensForReading("tlx01.dat"));
    store.failLook(MemoryFileStore::Look::Open, 0, err::DeviceIo);
    EXPECT_EQ(test::errorOf([&] { files.probe("tlx01.dat"); }), err::DeviceIo);
    store.failLook(MemoryFileStore::Look::Open, 0, err::DeviceIo);
    EXPECT_FALSE(files.opensForReading("tlx01.dat"));
}

// Folder and file names are found on the host whatever the case of their letters, the exact
// spelling first; a name found nowhere keeps its spelling, so that a new file is made as
// spelled in the folder that was found.
TEST_F(FileNamesTest, NamesAreFoundWithoutRegardToCaseTheExactSpellingFirst) {
    store.addFolder("data/teams");
    store.addFolder("/mnt/floppy/Ddd");
    store.put("data/teams/owls.tem", "o");
    store.put("data/Tigers.TEM", "t");
    store.put("data/TIGERS.TEM", "T");
    struct Case {
        std::string_view name;
        std::string path;
    };
    const Case cases[] = {
        {"\\TEAMS\\OWLS    .TEM", "data/teams/owls.tem"},
        {"\\Teams\\Hawks   .TEM", "data/teams/Hawks.TEM"},
        {"Tigers  .TEM", "data/Tigers.TEM"},
        {"TIGERS  .TEM", "data/TIGERS.TEM"},
        {"tigers  .tem", "data/TIGERS.TEM"}, // no exact one: the first in byte order
        {"B:\\DDD\\x.TEM", "/mnt/floppy/Ddd/x.TEM"},
        {"B:\\ddd\\", "/mnt/floppy/Ddd/"},
        {"\\NONE\\OWLS.TEM", "data/NONE/OWLS.TEM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.hostPath(c.name), c.path) << c.name;
    }
    EXPECT_TRUE(files.probe("\\TEAMS\\OWLS    .TEM"));
    // The new file must land in the existing folder Ddd; a second folder spelled DDD would split
    // the files on a host that tells case apart.
    files.replaceWhole("B:\\DDD\\NEW     .TEM", "n");
    EXPECT_EQ(store.contents("/mnt/floppy/Ddd/NEW.TEM"), "n");
    files.remove("\\teams\\OWLS    .TEM");
    EXPECT_FALSE(store.exists("data/teams/owls.tem"));
}

TEST_F(FileNamesTest, RemoveDeletesTheMappedFile) {
    store.put("data/TIGERS.TEM", "x");
    files.remove("TIGERS  .TEM");
    EXPECT_FALSE(store.exists("data/TIGERS.TEM"));
    // The second removal must raise an error and not pass silently.
    try {
        files.remove("TIGERS  .TEM");
        FAIL() << "removing a missing file succeeded";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
    }
}

} // namespace
} // namespace il

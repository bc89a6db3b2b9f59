/*
 * Checks files of fixed-length records on top of the Files service, first with a store in memory
 * and at the end with a real folder. Records are numbered from 1, and record n starts at byte (n -
 * 1) times the record length. Text is padded or cut to that length when written, and reading past
 * the stored bytes gives blanks without growing the file.
 */
#include <gtest/gtest.h>

#include "backends/files/HostFileStore.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/RecordFile.h"
#include "support/ErrorNumber.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

namespace il {
namespace {

using test::errorOf;

struct RecordFileTest : ::testing::Test {
    RecordFileTest() { store.addFolder("data"); }
    FakeEnvironment env;
    MemoryFileStore store;
    Files files{store, env, "data"};
};

TEST_F(RecordFileTest, OpenCreatesTheFileAndReadsPastTheEndAreBlank) {
    RecordFile file(files, "TIGERS  .TEM", 4);
    // The blanks that pad the name are dropped for the stored file, while name() keeps the text as
    // it was given.
    EXPECT_TRUE(store.exists("data/TIGERS.TEM"));
    EXPECT_EQ(file.name(), "TIGERS  .TEM");
    EXPECT_EQ(file.read(1), "    ");
    EXPECT_EQ(file.read(500), "    ");
    EXPECT_EQ(file.length(), 0);
}

TEST_F(RecordFileTest, WritesPadCutAndExtendWithBlankRecords) {
    RecordFile file(files, "t.dat", 4);
    file.write(3, "ab");
    // Record 3 starts at byte (3 - 1) * 4 = 8, so the two records skipped over are filled with
    // eight blanks.
    EXPECT_EQ(store.contents("data/t.dat"), std::string(8, ' ') + "ab  ");
    file.write(1, "abcdefg");
    EXPECT_EQ(file.read(1), "abcd");
    EXPECT_EQ(file.read(2), "    ");
    EXPECT_EQ(file.length(), 12);
}

TEST_F(RecordFileTest, AShortLastRecordReadsBlankPadded) {
    store.put("data/p.dat", "abcdefg");
    RecordFile file(files, "p.dat", 4);
    EXPECT_EQ(file.read(2), "efg ");
    // The padding is only in the text returned; the stored file keeps its 7 bytes.
    EXPECT_EQ(file.length(), 7);
}

TEST_F(RecordFileTest, SeveralRecordFilesOnOneFileSeeEachOthersRecords) {
    RecordFile roster(files, "t.TEM", 6);
    RecordFile block(files, "t.TEM", 6);
    roster.write(2, "second");
    EXPECT_EQ(block.read(2), "second");
    block.write(1, "first!");
    EXPECT_EQ(roster.read(1), "first!");
    roster.close();
    EXPECT_FALSE(roster.isOpen());
    EXPECT_EQ(block.read(1), "first!"); // closing one leaves the other open
}

TEST_F(RecordFileTest, BadRecordNumbersAndClosedFilesAreErrors) {
    RecordFile file(files, "t.dat", 4);
    EXPECT_EQ(errorOf([&] { file.read(0); }), err::BadRecordNumber);
    EXPECT_EQ(errorOf([&] { file.write(-1, "x"); }), err::BadRecordNumber);
    file.close();
    EXPECT_EQ(errorOf([&] { file.read(1); }), err::BadFileName);
    EXPECT_EQ(errorOf([&] { file.write(1, "x"); }), err::BadFileName);
    EXPECT_EQ(errorOf([&] { RecordFile(files, "\\none\\x.TEM", 4); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { RecordFile(files, "E:x.TEM", 4); }), err::DiskNotReady);
}

TEST_F(RecordFileTest, AFailedWriteRaisesItsErrorAndChangesNothing) {
    RecordFile file(files, "t.dat", 4);
    // One write succeeds and the next fails. With 0, as below, the very next write fails.
    store.failWritesAfter(1, err::DiskFull);
    file.write(1, "keep");
    EXPECT_EQ(errorOf([&] { file.write(5, "lost"); }), err::DiskFull);
    // Record 5 would have needed blank records before it, and none of that filling may stay behind
    // either.
    EXPECT_EQ(store.contents("data/t.dat"), "keep");
    store.failWritesAfter(0, err::DeviceIo);
    EXPECT_EQ(errorOf([&] { file.write(1, "over"); }), err::DeviceIo);
    EXPECT_EQ(file.read(1), "keep");
}

TEST(RecordFileOnDiskTest, RecordsReachTheHostFile) {
    test::TempFolder dir;
    FakeEnvironment env;
    HostFileStore store;
    Files files(store, env, dir.path());
    {
        // The inner scope destroys the record file before the host file is read back.
        RecordFile file(files, "TIGERS  .TEM", 5);
        file.write(2, "12345");
    }
    EXPECT_EQ(test::readWholeFile(dir / "TIGERS.TEM"), "     12345");
    RecordFile again(files, "TIGERS.TEM", 5);
    EXPECT_EQ(again.read(2), "12345");
    EXPECT_EQ(again.read(3), "     ");
}

} // namespace
} // namespace il

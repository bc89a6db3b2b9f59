#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backends/files/OutsideFile.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/TempFolder.h"

namespace il {
namespace {

// The error number of a call, and its message into `message`.
int errorOf(const std::function<void()>& call, std::string& message) {
    return test::errorOf([&] {
        try {
            call();
        } catch (const RuntimeError& e) {
            message = e.what();
            throw;
        }
    });
}

// A file from outside the league is read whole from any stream, a regular file or a pipe, up
// to the limit: a device that never ends costs the limit, a folder is refused.
TEST(OutsideFile, AnyStreamWithinTheLimitIsRead) {
    test::TempFolder dir;
    test::writeWholeFile(dir / "roster.csv", "last,first\n");
    test::writeWholeFile(dir / "long.csv", std::string(101, 'x'));
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    EXPECT_EQ(readOutsideFile(dir / "roster.csv", 100), "last,first\n");
    EXPECT_EQ(readOutsideFile(dir / "roster.csv", 11), "last,first\n");
    // A named pipe with no writer reads as empty, without waiting for one.
    EXPECT_EQ(readOutsideFile(dir / "pipe", 100), "");
    // A pipe with a writer, as a shell's <(...) gives it.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "a,b\n", 4), 4);
    ::close(ends[1]);
    EXPECT_EQ(readOutsideFile("/dev/fd/" + std::to_string(ends[0]), 100), "a,b\n");
    ::close(ends[0]);

    const struct {
        std::string path;
        int error;
        const char* words;
    } refused[] = {
        {"/dev/zero", err::BadRecordNumber, "longer than the 100 bytes"},
        {dir / "folder", err::PathFileAccess, "it is a folder, not a file"},
        {dir / "long.csv", err::BadRecordNumber, "longer than the 100 bytes"},
        {dir / "absent.csv", err::FileNotFound, "No such file"},
    };
    for (const auto& r : refused) {
        std::string message;
        EXPECT_EQ(errorOf([&] { readOutsideFile(r.path, 100); }, message), r.error) << r.path;
        EXPECT_NE(message.find(r.words), std::string::npos) << message;
        EXPECT_NE(message.find(r.path), std::string::npos) << message;
    }
}

// An export replaces its file whole: the file keeps its permissions, a link stays a link,
// a device is written to, and a write that fails half way leaves the old file as it was and
// nothing beside it.
TEST(OutsideFile, AWriteReplacesTheFileWholeOrNotAtAll) {
    test::TempFolder dir;
    test::writeWholeFile(dir / "old.csv", "old");
    ASSERT_EQ(::chmod((dir / "old.csv").c_str(), 0640), 0);
    writeOutsideFile(dir / "old.csv", "new");
    EXPECT_EQ(test::readWholeFile(dir / "old.csv"), "new");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "old.csv").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    std::filesystem::create_directory(dir / "elsewhere");
    test::writeWholeFile(dir / "elsewhere/target.csv", "old");
    std::filesystem::create_symlink(dir / "elsewhere/target.csv", dir / "link.csv");
    writeOutsideFile(dir / "link.csv", "through the link");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.csv"));
    EXPECT_EQ(test::readWholeFile(dir / "elsewhere/target.csv"), "through the link");

    writeOutsideFile("/dev/null", "nothing");

    // The disk fills half way: a file may grow to 1 KiB only.
    const std::string big(4096, 'x');
    rlimit kept{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
    const auto keptSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    const int error = errorOf([&] { writeOutsideFile(dir / "old.csv", big); }, message);
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, keptSignal);
    EXPECT_NE(error, 0);
    EXPECT_NE(message.find("cannot write " + dir / "old.csv"), std::string::npos) << message;
    EXPECT_EQ(test::readWholeFile(dir / "old.csv"), "new");

    std::string missing;
    EXPECT_NE(errorOf([&] { writeOutsideFile(dir / "no/such.csv", "x"); }, missing), 0);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_NE(errorOf([&] { writeOutsideFile(dir / "folder", "x"); }, missing), 0);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"elsewhere", "folder", "link.csv", "old.csv"}));
}

} // namespace
} // namespace il

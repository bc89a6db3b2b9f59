#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "backends/files/OutsideFile.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/TempFolder.h"

namespace il {
namespace {

// A file from outside the league is read only when it is a regular file of at most the limit:
// anything else is refused before it is read, so that a device that never ends costs nothing.
TEST(OutsideFile, OnlyARegularFileWithinTheLimitIsRead) {
    test::TempFolder dir;
    test::writeWholeFile(dir / "roster.csv", "last,first\n");
    test::writeWholeFile(dir / "long.csv", std::string(101, 'x'));
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    EXPECT_EQ(readOutsideFile(dir / "roster.csv", 100), "last,first\n");
    EXPECT_EQ(readOutsideFile(dir / "roster.csv", 11), "last,first\n");

    const struct {
        std::string path;
        int error;
        const char* words;
    } refused[] = {
        {"/dev/zero", err::PathFileAccess, "not a regular file (a device)"},
        {dir / "pipe", err::PathFileAccess, "not a regular file (a pipe)"},
        {dir / "folder", err::PathFileAccess, "not a regular file (a folder)"},
        {dir / "long.csv", err::BadRecordNumber, "longer than the 100 bytes"},
        {dir / "absent.csv", err::FileNotFound, "No such file"},
    };
    for (const auto& r : refused) {
        std::string message;
        EXPECT_EQ(test::errorOf([&] {
                      try {
                          readOutsideFile(r.path, 100);
                      } catch (const RuntimeError& e) {
                          message = e.what();
                          throw;
                      }
                  }),
                  r.error)
            << r.path;
        EXPECT_NE(message.find(r.words), std::string::npos) << message;
        EXPECT_NE(message.find(r.path), std::string::npos) << message;
    }
}

} // namespace
} // namespace il

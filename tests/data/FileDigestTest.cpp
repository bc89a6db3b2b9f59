/*
 * Compares fileDigest with known FNV-1a values, then requires fileDigests to give the same result
 * for two texts as two separate calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/FileDigest.h"

namespace il {
namespace {

TEST(FileDigest, IsTheFnv1aDigestAndTwoAtOnceAreEachTheirOwn) {
    EXPECT_EQ(fileDigest(""), "cbf29ce484222325");
    EXPECT_EQ(fileDigest("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(fileDigest("foobar"), "85944171f73967e8");
    // Of files of the same length and of different ones, either the longer.
    std::string a, b;
    // The cast wraps at 256, and as 7 and 13 are odd, 300 steps take each string through every
    // byte value, zero included.
    for (int i = 0; i < 300; ++i) {
        a += static_cast<char>(i * 7);
        b += static_cast<char>(i * 13 + 1);
    }
    for (const auto& [x, y] : {std::pair<std::string, std::string>{a, b},
                               {a, b.substr(0, 17)},
                               {a.substr(0, 3), b},
                               {"", b},
                               {a, ""}}) {
        EXPECT_EQ(fileDigests(x, y), std::make_pair(fileDigest(x), fileDigest(y)));
    }
}

} // namespace
} // namespace il

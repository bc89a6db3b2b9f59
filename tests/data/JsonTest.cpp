#include <gtest/gtest.h>

#include <stdexcept>

#include "data/Json.h"

namespace il {
namespace {

TEST(Json, ParsesWhatItWritesAndRefusesBadText) {
    Json v = Json::parse(R"( {"a":[1,-2.5,true,null],"b":"x\"\\\n\u00e9\ud83d\ude00","c":{}} )");
    EXPECT_EQ(v["a"].array()[1].number(), -2.5);
    EXPECT_EQ(v["b"].string(), "x\"\\\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Json::parse(v.dump()), v);
    for (const char* bad :
         {"", "{", "[1,]", "{\"a\" 1}", "\"open", "01x", "tru", "[1] 2", "\"tab\tinside\""}) {
        EXPECT_THROW(Json::parse(bad), std::runtime_error) << bad;
    }
    EXPECT_THROW(Json::parse("1.5").integer(), std::runtime_error);
}

} // namespace
} // namespace il

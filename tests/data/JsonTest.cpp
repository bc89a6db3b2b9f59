/*
 * Tests reading JSON text under limits on length and nesting, writing it back, and taking whole
 * numbers from it. Most cases go through refusal(), which turns the outcome into a string: the
 * error's message, or the word read when the text was accepted. Messages are compared as well as
 * failures, because they tell which of several faults was found first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/Json.h"

namespace il {
namespace {

// The first limit is the length in bytes, here 1048576, and the second the depth of nesting.
constexpr JsonLimits Roomy{1 << 20, 64};

std::string refusal(std::string_view text, const JsonLimits& limits = Roomy) {
    try {
        readJson(text, limits);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "read";
}

TEST(Json, ReadsWhatItWritesAndRefusesBadText) {
    Json v =
        readJson(R"( {"a":[1,-2.5,true,null],"b":"x\"\\\n\u00e9\ud83d\ude00","c":{}} )", Roomy);
    EXPECT_EQ(v["a"][1], -2.5);
    EXPECT_EQ(v["b"], "x\"\\\n\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(v.dump(), R"({"a":[1,-2.5,true,null],"b":"x\"\\\n)"
                        "\xC3\xA9\xF0\x9F\x98\x80"
                        R"(","c":{}})");
    EXPECT_EQ(readJson(v.dump(), Roomy), v);
    for (const char* bad :
         {"", "{", "[1,]", "{\"a\" 1}", "\"open", "01x", "tru", "[1] 2", "\"tab\tinside\""}) {
        EXPECT_NE(refusal(bad), "read") << bad;
    }
    // The library's reason, without its exception tag.
    EXPECT_EQ(refusal("tru").rfind("parse error at line 1, column 4", 0), 0u) << refusal("tru");
}

TEST(Json, RefusesStringsThatAreNotUtf8BothWays) {
    // Latin-1 and code page bytes, a cut sequence, an overlong "/" and a lone surrogate.
    for (const char* bad : {"\"Jos\xE9\"", "\"M\x81ller\"", "\"ab\xC3\"", "\"\xC0\xAF\"",
                            "\"\xED\xA0\x80\"", "{\"\xFF\":1}"}) {
        EXPECT_NE(refusal(bad).find("UTF-8"), std::string::npos) << bad << ": " << refusal(bad);
    }
    // A string built in code has not passed the reader, so the bad bytes are caught when it is
    // written.
    EXPECT_THROW(Json("Jos\xE9").dump(), Json::type_error);
}

TEST(Json, RefusesTextDeeperOrLongerThanItsLimits) {
    // The unclosed text is a syntax error too, but the message must name the depth: the refusal
    // comes at the 65th bracket, long before the end.
    for (std::size_t depth : {std::size_t{40000}, std::size_t{200000}}) {
        EXPECT_EQ(refusal(std::string(depth, '[')), "values nested more than 64 deep");
        EXPECT_EQ(refusal(std::string(depth, '[') + std::string(depth, ']')),
                  "values nested more than 64 deep");
    }
    std::string deepObjects;
    for (int i = 0; i < 40000; ++i) {
        deepObjects += "{\"a\":";
    }
    EXPECT_EQ(refusal(deepObjects), "values nested more than 64 deep");
    // Objects and arrays count alike: two of each make four levels and pass, while one more array
    // makes five.
    EXPECT_EQ(refusal(R"({"a":{"b":[[1]]}})", {1000, 4}), "read");
    EXPECT_EQ(refusal(R"({"a":{"b":[[[1]]]}})", {1000, 4}), "values nested more than 4 deep");
    // Brackets inside strings, an escaped quote among them, open and close nothing; an error
    // before the opening too deep is the one told.
    EXPECT_EQ(refusal(R"({"a":"]]]]","b":[[[[1]]]]})", {1000, 4}),
              "values nested more than 4 deep");
    EXPECT_EQ(refusal(R"({"a":"\"]]]]","b":[[[[1]]]]})", {1000, 4}),
              "values nested more than 4 deep");
    EXPECT_EQ(refusal(R"({"a":"[[[[[","b":[[1]]})", {1000, 4}), "read");
    EXPECT_NE(refusal(R"({"a":x,"b":[[[[1]]]]})", {1000, 4}), "values nested more than 4 deep");
    EXPECT_EQ(refusal(R"({"a":"[[[[\"{{{{"})", {1000, 4}), "read");
    EXPECT_NE(refusal("[1,,[[[[[[1]]]]]]]", {1000, 4}).find("syntax error"), std::string::npos);
    // The limit is inclusive: these seven bytes pass, and a space at the end makes eight.
    EXPECT_EQ(refusal("[1,2,3]", {7, 4}), "read");
    EXPECT_EQ(refusal("[1,2,3] ", {7, 4}), "longer than 7 bytes");
}

TEST(Json, WholeNumbersAreWholeAndFitAnInt) {
    EXPECT_EQ(wholeNumber(readJson("-32768", Roomy), "n"), -32768);
    EXPECT_EQ(wholeNumber(readJson("2147483647", Roomy), "n"), 2147483647);
    // 1.0 is refused although its value is whole, so the way the number is written decides, not
    // its value. The next two integers lie just outside the int range.
    for (const char* bad : {"1.5", "1.0", "\"1\"", "2147483648", "-2147483649",
                            "18446744073709551615", "true", "null"}) {
        EXPECT_THROW(wholeNumber(readJson(bad, Roomy), "n"), std::runtime_error) << bad;
    }
}

} // namespace
} // namespace il

/*
 * Checks how the end of a journal text is found and how a single line is judged by a quick look.
 * Each text goes into a memory store, and readJournalEnd gives back the last line closed by a
 * newline, where it starts, and whether bytes follow it.
 */
#include <gtest/gtest.h>

#include <string>

#include "domain/journal/JournalEnd.h"
#include "services/FileStore.h"

namespace il::domain {
namespace {

JournalEnd endOf(const std::string& text) {
    MemoryFileStore store;
    store.put("j", text);
    return readJournalEnd(*store.open("j"));
}

TEST(JournalEnd, FindsTheLastWholeLineAndWhatIsCutShortAfterIt) {
    const std::string longLine(100 * 1024, 'x'); // past the first read from the end
    struct Case {
        std::string text;
        std::string last;
        std::int64_t start;
        bool cutShort;
    };
    // In "one\ntwo\nthr", "two" starts at byte 4, past "one\n", and "thr" has no newline, so the
    // end is cut short. With no whole line at all, as in "cut", the last line is empty and its
    // start is 0.
    const Case cases[] = {
        {"", "", 0, false},
        {"one\n", "one", 0, false},
        {"one\ntwo\n", "two", 4, false},
        {"one\ntwo\nthr", "two", 4, true},
        {"cut", "", 0, true},
        {"one\n" + longLine + "\n", longLine, 4, false},
        {longLine + "\n" + longLine.substr(0, 50000), longLine, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        JournalEnd end = endOf(c.text);
        EXPECT_EQ(end.size, static_cast<std::int64_t>(c.text.size()));
        EXPECT_EQ(end.lastLine, c.last);
        EXPECT_EQ(end.lastLineStart, c.start);
        EXPECT_EQ(end.cutShort(), c.cutShort);
    }
}

TEST(JournalEnd, AQuickLookTellsAWholeLineFromACutOrGarbledOne) {
    struct Case {
        const char* line;
        bool whole;
    };
    // Brackets within a quoted text do not count, and a raw tab there makes the line not whole.
    const Case cases[] = {
        {R"({"a":[1,2,{"b":"x}]"}],"team":"OWLS"})", true},
        {R"({"a":"quote \" and backslash \\"})", true},
        {R"({"a":[1,2)", false},
        {R"({"a":"open})", false},
        {R"({"a":[1,2}])", false},
        {R"({"a":1}{"b":2})", false},
        {"{\"a\":\"tab\there\"}", false},
        {R"(#garbled#)", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(looksWhole(c.line), c.whole) << c.line;
    }
    EXPECT_EQ(teamOfLine(R"({"name":"\"team\":\"X\"","team":"OWLS","z":1})"), "OWLS");
    EXPECT_EQ(teamOfLine(R"({"date":"2026-05-01"})"), "");
}

} // namespace
} // namespace il::domain

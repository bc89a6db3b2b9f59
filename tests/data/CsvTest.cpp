/*
 * Tests the writing and reading of CSV text, mostly as a round trip: what csvLine writes, parseCsv
 * must give back unchanged. A cell that a spreadsheet would run as a formula gets an apostrophe on
 * writing and loses it on reading.
 */
#include <gtest/gtest.h>

#include "data/Csv.h"

namespace il {
namespace {

TEST(Csv, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(csvLine({"Smith", "John, Jr.", "say \"hi\"", "two\nlines", ""}),
              "Smith,\"John, Jr.\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
}

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
    std::vector<int> lines;
    std::vector<CsvRecord> r = parseCsv("\xEF\xBB\xBFlast,first\r\n\"O'Neil, Jr\",\"A \"\"B\"\"\"\n"
                                        "\n"
                                        "\"multi\nline\",x\r\n,\n",
                                        &lines);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0], (CsvRecord{"last", "first"}));
    EXPECT_EQ(r[1], (CsvRecord{"O'Neil, Jr", "A \"B\""}));
    EXPECT_EQ(r[2], (CsvRecord{"multi\nline", "x"}));
    EXPECT_EQ(r[3], (CsvRecord{"", ""}));
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(parseCsv(csvLine({"a,b", "\"", ""}))[0], (CsvRecord{"a,b", "\"", ""}));
    EXPECT_THROW(parseCsv("a,\"open\nb"), std::runtime_error);
}

TEST(Csv, CellsASpreadsheetWouldTakeForFormulasGetAnApostropheAndLoseItOnReading) {
    struct Cell {
        const char* text;
        const char* written;
    };
    const Cell cells[] = {
        {"=1+1", "'=1+1"},
        {"+SUM(A1:A9)", "'+SUM(A1:A9)"},
        {"-2+3", "'-2+3"},
        {"@cmd", "'@cmd"},
        {"\tlead", "'\tlead"},
        {"\rlead", "\"'\rlead\""},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"-", "'-"},
        {"'=1", "''=1"}, // an apostrophe of its own before a formula keeps it
        {"''+x", "'''+x"},
        // Numbers are numbers, and other cells are as they were.
        {"-3", "-3"},
        {"+2.5", "+2.5"},
        {"-0.125", "-0.125"},
        {"O'Neil", "O'Neil"},
        {"'quoted'", "'quoted'"},
        {"'", "'"},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(csvField(c.text), c.written) << c.text;
        // The second cell keeps the line from being blank when the text is empty, since a blank
        // line gives no record.
        std::vector<CsvRecord> back = parseCsv(csvLine({c.text, "x"}));
        ASSERT_EQ(back.size(), 1u) << c.text;
        EXPECT_EQ(back[0], (CsvRecord{c.text, "x"})) << c.text;
    }
    // As a spreadsheet or a script may write it back: quoted, or not.
    EXPECT_EQ(parseCsv("\"'=1+1\",'@x,'-2\r\n")[0], (CsvRecord{"=1+1", "@x", "-2"}));
}

} // namespace
} // namespace il

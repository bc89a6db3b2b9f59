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

} // namespace
} // namespace il

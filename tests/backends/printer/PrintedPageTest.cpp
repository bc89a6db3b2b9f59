/*
 * Feeds runs of text mixed with printer codes to a PrinterStream and checks the pages, lines and
 * styled cells that come out. Bytes go in through feed, and finish then hands over the pages,
 * including a last one that no form feed closed. The parameterised tests take their codes from
 * printerCodes and run once for each printer kind, so both code sets must give the same page. The
 * plain tests cover fixed byte sequences, page length, split input, overprinting and what counts
 * as ink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/printer/PrintedPage.h"
#include "services/PrinterCodes.h"

namespace il {
namespace {

// The two arguments with which these tests ask printerCodes for a code set.
constexpr std::int16_t Laser = -1;
constexpr std::int16_t DotMatrix = 0;

// Each call has a stream of its own, so no style or half-read code carries over from an earlier
// call.
std::vector<PrintedPage> pagesOf(const std::string& bytes) {
    PrinterStream stream;
    stream.feed(bytes);
    return stream.finish();
}

// Uses at() so that a missing line or column throws and fails the test instead of reading past the
// end. The reference is into the page, which must outlive it.
const PrintedCell& cellAt(const PrintedPage& page, std::size_t line, std::size_t column) {
    return page.lines.at(line).cells.at(column);
}

class BothCodeSets : public ::testing::TestWithParam<std::int16_t> {
  protected:
    // GoogleTest builds a new fixture for each test, so the codes are fetched again for the
    // parameter in use.
    PrinterCodes codes = printerCodes(GetParam());
};

// The checks fall on both sides of each switch. Without the codes the columns are: "plain " 0 to
// 5, BOLD 6 to 9, a blank at 10, UL 11 and 12, a blank at 13, small 14 to 18, a blank at 19. A
// code byte that took a cell would shift everything after it.
TEST_P(BothCodeSets, BoldUnderlineAndPitchSwitchAsTheCodesSay) {
    const PrinterCodes& c = codes;
    auto pages =
        pagesOf("plain " + c.boldOn + "BOLD" + c.boldOff + " " + c.underlineOn + "UL" +
                c.underlineOff + " " + c.condensedPitch + "small" + c.normalPitch + " end\r\n");
    // An ASSERT, not an EXPECT, because indexing an empty vector on the next line would be
    // undefined.
    ASSERT_EQ(pages.size(), 1U);
    const PrintedPage& page = pages[0];
    // No byte of any code shows as a character.
    EXPECT_EQ(page.lines.at(0).text(), "plain BOLD UL small end");
    EXPECT_FALSE(cellAt(page, 0, 0).bold);
    EXPECT_TRUE(cellAt(page, 0, 6).bold); // B
    EXPECT_TRUE(cellAt(page, 0, 9).bold); // D
    EXPECT_FALSE(cellAt(page, 0, 10).bold);
    EXPECT_TRUE(cellAt(page, 0, 11).underline);  // U
    EXPECT_TRUE(cellAt(page, 0, 12).underline);  // L
    EXPECT_FALSE(cellAt(page, 0, 13).underline); // the blank after the underline-off code
    EXPECT_EQ(cellAt(page, 0, 13).pitch, Pitch::Normal);
    EXPECT_EQ(cellAt(page, 0, 14).pitch, Pitch::Condensed); // s
    EXPECT_EQ(cellAt(page, 0, 18).pitch, Pitch::Condensed); // l
    EXPECT_EQ(cellAt(page, 0, 19).pitch, Pitch::Normal);
}

// The styles are switched on once, before "one", and never again. The t of "two" can have them
// only if the stream keeps its style through a line end and a form feed.
TEST_P(BothCodeSets, StylesHoldAcrossLinesAndPages) {
    const PrinterCodes& c = codes;
    auto pages =
        pagesOf(c.boldOn + c.condensedPitch + c.underlineOn + "one\r\n" + c.formFeed + "two\r\n");
    ASSERT_EQ(pages.size(), 2U);
    const PrintedCell& t = cellAt(pages[1], 0, 0);
    EXPECT_TRUE(t.bold);
    EXPECT_TRUE(t.underline);
    EXPECT_EQ(t.pitch, Pitch::Condensed);
}

// How a report begins and ends: the codes that reset the printer, then at the end a form feed,
// the codes again and a line end.
TEST_P(BothCodeSets, FormFeedsEndPagesAndPagesWithoutInkAreLeftOut) {
    const PrinterCodes& c = codes;
    std::string reset = c.formFeed + c.normalPitch + c.underlineOff;
    // The three form feeds cut the stream into four stretches: nothing, the one with Rivals, "page
    // two", and a lone line end. The first and last leave no ink, so two pages remain.
    auto pages =
        pagesOf(reset + "\r\n\r\n       Rivals\r\n" + c.formFeed + "page two\r\n" + reset + "\r\n");
    ASSERT_EQ(pages.size(), 2U);
    // The empty lines keep their places on the page.
    ASSERT_EQ(pages[0].lines.size(), 3U);
    EXPECT_EQ(pages[0].lines[0].text(), "");
    EXPECT_EQ(pages[0].lines[2].text(), "       Rivals");
    EXPECT_EQ(pages[1].lines.at(0).text(), "page two");
}

// The lambda gives the tests readable names; the value -1 could not be part of one, as GoogleTest
// allows no minus sign there.
INSTANTIATE_TEST_SUITE_P(PrinterCodes, BothCodeSets, ::testing::Values(Laser, DotMatrix),
                         [](const auto& test) {
                             return test.param == Laser ? std::string("Laser")
                                                        : std::string("DotMatrix");
                         });

// No form feed is sent, so the page breaks come from the line count alone: 140 lines make pages of
// 66, 66 and 8.
TEST(PrinterStreamTest, TheSixtySeventhLineStartsANewPage) {
    std::string report;
    for (int n = 1; n <= 140; ++n) {
        report += "line " + std::to_string(n) + "\r\n";
    }
    auto pages = pagesOf(report);
    ASSERT_EQ(pages.size(), 3U);
    EXPECT_EQ(pages[0].lines.size(), 66U);
    EXPECT_EQ(pages[0].lines.back().text(), "line 66");
    EXPECT_EQ(pages[1].lines.front().text(), "line 67");
    EXPECT_EQ(pages[1].lines.back().text(), "line 132");
    EXPECT_EQ(pages[2].lines.back().text(), "line 140");
}

// The 66th line end has already filled the page, so the form feed closes a page with nothing on
// it, which is left out.
TEST(PrinterStreamTest, AFormFeedRightAfterAFullPageAddsNoEmptyPage) {
    std::string report;
    for (int n = 1; n <= 66; ++n) {
        report += "x\r\n";
    }
    EXPECT_EQ(pagesOf(report + "\f").size(), 1U);
}

// The team report's section label, as the dot-matrix codes send it.
TEST(PrinterStreamTest, TheCancelLineCodeLeavesTheLabelOnThePage) {
    // Underline and condensed pitch are switched on before the cancel code and must still hold for
    // "Name", so cancelling touches neither the text nor the styles. The label is sent with a
    // blank at its end, which text() does not return.
    PrinterCodes c = printerCodes(DotMatrix);
    auto pages = pagesOf(" Batter Year to Date Statistics " + c.boldOff + c.condensedPitch +
                         c.underlineOn + c.cancelLine + "\r\nName" + c.underlineOff + "\r\n");
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].lines.at(0).text(), " Batter Year to Date Statistics");
    EXPECT_EQ(pages[0].lines.at(1).text(), "Name");
    EXPECT_TRUE(cellAt(pages[0], 1, 0).underline);
    EXPECT_EQ(cellAt(pages[0], 1, 0).pitch, Pitch::Condensed);
}

TEST(PrinterStreamTest, UnknownControlBytesAndSequencesPutNothingOnThePage) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string esc = "\x1b";
    // The first case gives its length, 6, because a string built from the bare literal would stop
    // at the leading null. Arguments must vanish with their codes: the 1 after W would otherwise
    // give "A1B", and the 5 in the raster case counts the letters of xyzzy as data.
    const Case cases[] = {
        {"null, bell, vertical tab, shift codes, delete", std::string("\0\a\v\x0e\x14\x7f", 6)},
        {"dot-matrix reset", esc + "@"},
        {"dot-matrix double width with a printable argument", esc + "W1"},
        {"dot-matrix master select with a blank as argument", esc + "! "},
        {"escape escape", esc + esc + "@"},
        {"laser page orientation", esc + "&l1O"},
        {"laser symbol set without a group character", esc + "(10U"},
        {"laser raster data that looks like text", esc + "*b5Wxyzzy"},
        {"laser end of job", esc + "%-12345X"},
        {"laser font choice with combined parameters", esc + "(s0p10h12v0s3T"},
        {"laser pitch mode not in use", esc + "&k4S"},
        {"laser sequence broken off by a printable byte", esc + "&!"},
    };
    // B must land in column 1, right after A, and without bold or underline, so a sequence that is
    // skipped may not change the style either.
    for (const Case& c : cases) {
        auto pages = pagesOf("A" + c.bytes + "B\r\n");
        ASSERT_EQ(pages.size(), 1U) << c.what;
        EXPECT_EQ(pages[0].lines.at(0).text(), "AB") << c.what;
        EXPECT_FALSE(cellAt(pages[0], 0, 1).bold) << c.what;
        EXPECT_FALSE(cellAt(pages[0], 0, 1).underline) << c.what;
    }
}

TEST(PrinterStreamTest, ALineEndInsideABrokenSequenceStillEndsTheLine) {
    auto pages = pagesOf("one\x1b&\r\ntwo\r\n");
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].lines.at(0).text(), "one");
    EXPECT_EQ(pages[0].lines.at(1).text(), "two");
}

// Reports send their codes in separate writes, and a sink may get any piece of them.
TEST(PrinterStreamTest, ACodeSplitBetweenTwoPiecesStillActs) {
    // The cut runs from 1 to one less than the length, so neither piece is empty and every code is
    // split at each of its bytes. The last cut also parts the carriage return from the line feed.
    for (std::int16_t kind : {Laser, DotMatrix}) {
        PrinterCodes c = printerCodes(kind);
        std::string bytes = "a" + c.boldOn + c.underlineOn + "B\r\n";
        for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
            PrinterStream stream;
            stream.feed(bytes.substr(0, cut));
            stream.feed(bytes.substr(cut));
            auto pages = stream.finish();
            ASSERT_EQ(pages.size(), 1U);
            EXPECT_EQ(pages[0].lines.at(0).text(), "aB") << kind << " cut at " << cut;
            EXPECT_TRUE(cellAt(pages[0], 0, 1).bold) << kind << " cut at " << cut;
            EXPECT_TRUE(cellAt(pages[0], 0, 1).underline) << kind << " cut at " << cut;
        }
    }
}

TEST(PrinterStreamTest, CodesAboveAsciiArePcCharacters) {
    // The literal is in two parts because a hex escape takes every hex digit that follows, and the
    // a would become part of \xa4. Byte a4 must come out as ñ and byte 82 as é.
    auto pages = pagesOf("Pe\xa4"
                         "a \x82t\x82\r\n");
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].lines.at(0).text(), "Pe\u00f1a \u00e9t\u00e9");
}

// After the carriage return the two blanks pass over A and B and leave them, then C fills the
// empty column 2, giving "ABC D". In the second line the tab moves from column 1 to column 8, so
// seven blanks stand between the letters.
TEST(PrinterStreamTest, CarriageReturnPrintsOverTheLineWithoutBlanksWipingIt) {
    auto pages = pagesOf("AB  D\r  C\r\nA\tB\r\n");
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].lines.at(0).text(), "ABC D");
    EXPECT_EQ(pages[0].lines.at(1).text(), "A       B"); // tab stops every 8 columns
}

// The same 129 blanks are sent with and without underline: underlined they are ink up to column
// 129, plain they do not even make a page.
TEST(PrinterStreamTest, AnUnderlinedBlankRuleLeavesInk) {
    PrinterCodes c = printerCodes(DotMatrix);
    auto pages = pagesOf(c.underlineOn + std::string(129, ' ') + "\r\n" + c.underlineOff);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].lines.at(0).inkedLength(), 129U);
    EXPECT_EQ(pagesOf(std::string(129, ' ') + "\r\n").size(), 0U);
}

} // namespace
} // namespace il

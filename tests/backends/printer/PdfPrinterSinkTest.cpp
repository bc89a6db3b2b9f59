#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "backends/printer/MakePrinterSink.h"
#include "backends/printer/PdfPrinterSink.h"
#include "backends/printer/PrinterSettings.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/Printer.h"
#include "services/PrinterCodes.h"
#include "support/FakeClock.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

// The font library keeps the fonts it found for the process's lifetime and frees nothing at
// exit; the leak checker of the sanitizer build is told so, for that library alone.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the sanitizer runtime looks for
extern "C" const char* __lsan_default_suppressions();
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace il {
namespace {

namespace fs = std::filesystem;

constexpr std::int16_t Laser = -1;
constexpr std::int16_t DotMatrix = 0;
constexpr int NoLimit = 255;

// Page geometry in points, as a printer puts text on paper: 66 lines of 6 to the inch, at 10
// or 17.1 characters to the inch, fitted into the sheet less its margins of a quarter inch.
constexpr double Margin = 18;
constexpr double LetterWidth = 612;
constexpr double LetterHeight = 792;
constexpr double RightEdge = LetterWidth - Margin;
constexpr double NormalAdvance = 72.0 / 10;
constexpr double CondensedAdvance = 72.0 / 17.1;
constexpr double LineHeight = 72.0 / 6;
// 66 lines take 11 inches: on Letter, the page is drawn smaller to fit 10.5.
constexpr double LetterScale = (LetterHeight - 2 * Margin) / (66 * LineHeight);

// Where a page's printed lines are: the top left of its first line, and how much smaller
// than printed the page is drawn.
struct Geometry {
    double scale = LetterScale;
    double left = Margin;
    double top = Margin;
};

// What a command prints; the test fails when it cannot run.
std::string outputOf(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << command << " failed (poppler-utils installed?)";
    return out;
}

int pageCount(const std::string& pdf) {
    std::smatch m;
    std::string info = outputOf("pdfinfo '" + pdf + "'");
    return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

// The whole text of the PDF as a text reader finds it.
std::string textOf(const std::string& pdf) {
    return outputOf("pdftotext '" + pdf + "' -");
}

struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

std::string unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at)) {
            text.replace(at, std::strlen(entity), plain);
            ++at;
        }
    }
    return text;
}

std::vector<Word> wordsOf(const std::string& pdf, int page) {
    std::string xml = outputOf("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                               std::to_string(page) + " '" + pdf + "' -");
    std::regex word("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                    "yMax=\"([-0-9.]+)\">([^<]*)</word>");
    std::vector<Word> words;
    for (std::sregex_iterator it(xml.begin(), xml.end(), word), end; it != end; ++it) {
        const std::smatch& m = *it;
        words.push_back(
            {unescaped(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    }
    return words;
}

// The piece of text (a printed line, or the part of one in one face) that ends with `text`.
const Word* findWordEndingWith(const std::vector<Word>& words, const std::string& text) {
    for (const Word& w : words) {
        if (w.text.ends_with(text)) {
            return &w;
        }
    }
    ADD_FAILURE() << "no text ending with \"" << text << "\" on the page";
    return nullptr;
}

// A page as printed lines: every word of the PDF put back at the row and column its place on
// the page gives, for characters `advance` points wide on lines 6 to the inch, drawn as
// `at` says. Words at another pitch land off their columns, so a check reads each line at its
// pitch.
std::vector<std::string> printedLines(const std::string& pdf, int page,
                                      double advance = NormalAdvance, Geometry at = {}) {
    std::vector<std::string> rows;
    for (const Word& w : wordsOf(pdf, page)) {
        // A word's box starts a little above its line's top.
        auto row = static_cast<std::size_t>(
            std::max(0L, std::lround((w.yMin - at.top) / (LineHeight * at.scale))));
        auto column = static_cast<std::size_t>(
            std::max(0L, std::lround((w.xMin - at.left) / (advance * at.scale))));
        if (rows.size() <= row) {
            rows.resize(row + 1);
        }
        std::string& line = rows[row];
        line.resize(std::max(line.size(), column + w.text.size()), ' ');
        line.replace(column, w.text.size(), w.text);
    }
    return rows;
}

std::string rowOf(const std::vector<std::string>& rows, std::size_t row) {
    return row < rows.size() ? rows[row] : std::string("(no line ") + std::to_string(row) + ")";
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string padded(std::string text, std::size_t width, char fill = ' ') {
    text.resize(std::max(text.size(), width), fill);
    return text;
}

std::string masked(int value, int width) {
    std::string digits = std::to_string(value);
    return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

// A short box score as the dot-matrix codes print it: a 15-inning game, so that the line
// score rows are 87 columns wide.
void printBoxScore(Printer& p, const PrinterCodes& c) {
    p.setWidth(NoLimit);
    p.writeLine();
    p.writeLine();
    p.write("       " + c.boldOn + "   " + padded("Rivals", 20) +
            "  ab    r    h   2b   3b   hr  rbi    a   po    e" + c.boldOff);
    p.writeLine();
    const char* names[] = {"Abbott, Jim", "Baker, Frank", "Cobb, Ty", "Dean, Dizzy"};
    for (const char* name : names) {
        std::string line = "       " + padded(name, 19);
        for (int value : {4, 1, 2, 0, 0, 1, 2, 0, 3, 0}) {
            line += masked(value, 5);
        }
        p.writeLine(line);
    }
    p.writeLine();
    p.writeLine("       " + c.boldOn + "TOTALS" + std::string(13, ' ') +
                "   16    4    8    0    0    4    8    0   12    0");
    p.writeLine(c.boldOff + " ");
    for (const std::string& team : {std::string("Rivals"), padded("Tigers", 14)}) {
        std::string row = "       " + team + " " + std::string(22 - team.size(), '.');
        for (int inning = 1; inning <= 15; ++inning) {
            row += masked(inning % 3, 3);
            if (inning % 3 == 0) {
                row += " ";
            }
        }
        p.writeLine(row + "  --" + masked(15, 3));
    }
    p.writeLine(" ");
    p.writeLine("           Game Winning RBI - Cobb, Ty.");
    p.writeLine(c.formFeed + c.normalPitch + c.underlineOff);
}

// The game statistics report as the laser codes print it: a 25-inning game in two line
// score passes, `players` batters and ten pitchers: 42 lines and one a batter.
void printGameReport(Printer& p, const PrinterCodes& c, int players = 40) {
    p.setWidth(NoLimit);
    p.writeLine();
    p.writeLine(std::string(13, ' ') + "Score: Rivals 7 " + std::string(19, ' ') + " 25  Innings ");
    p.writeLine(std::string(20, ' ') + padded("Tigers", 14) + " 6 ");
    p.writeLine("Rivals");
    for (int first : {1, 21}) {
        int last = first == 1 ? 20 : 25;
        std::string heading = c.boldOn + "Inning  ";
        for (int inning = first; inning <= last; ++inning) {
            heading += masked(inning, 3);
        }
        p.writeLine(heading + (last == 25 ? "   Total " : "") + c.boldOff);
        for (const char* label : {"Runs    ", "Hits    ", "Errors  ", "LOB     ", "Opp Runs"}) {
            std::string row = label;
            for (int inning = first; inning <= last; ++inning) {
                row += masked(inning % 2, 3);
            }
            p.writeLine(row + (last == 25 ? masked(13, 6) : ""));
        }
        p.writeLine();
    }
    p.writeLine(std::string(32, ' ') + " Batting Summary ");
    p.writeLine("Rivals");
    p.writeLine(c.boldOn +
                "   Name              AVG  G AB  R  H 2B 3B HR RBI SH SF HP BB SO SB CS  E PO  A" +
                c.boldOff);
    for (int n = 1; n <= players; ++n) {
        std::string line = padded("Player " + std::to_string(n), 19) + " .333  1";
        for (int column = 0; column < 17; ++column) {
            line += masked(column % 4, column == 6 ? 4 : 3);
        }
        p.writeLine(line);
    }
    p.writeLine(std::string(17, ' ') + std::string(62, '-'));
    p.writeLine(c.boldOn + "   Totals            0271  1 99 12 33  4  1  2  12  0  1  0  5  9  2 "
                           " 1  1 75 30");
    p.writeLine(c.boldOff);
    p.writeLine(std::string(31, ' ') + " Pitching Summary ");
    p.writeLine("Rivals");
    p.writeLine(c.boldOn +
                "   Name             GS GC RF SH  W  L  SA  IP   R ER H  SO BB HP WP BK" +
                c.boldOff);
    for (int n = 1; n <= 10; ++n) {
        p.writeLine(padded("Pitcher " + std::to_string(n), 19) + "  0  0  1  0  0  0  0   2.1  "
                                                                 "0  0  1  2  1  0  0  0");
    }
    p.writeLine(std::string(17, ' ') + std::string(62, '-'));
    p.writeLine(c.boldOn +
                "    Totals                                25.0  6  5 11 18  9  1  1"
                "  0" +
                c.boldOff);
    p.writeLine("     Game Winning RBI - Player 7");
    p.writeLine("U - Klem, Conlan");
    p.write("OS - Smith (Visitor) " + c.formFeed + c.normalPitch + c.underlineOff);
}

// The team report's batting section as the dot-matrix codes print it: condensed, with its
// section label ended by the cancel-line code and rules of underlined blanks.
void printTeamReport(Printer& p, const PrinterCodes& c) {
    p.setWidth(NoLimit);
    p.writeLine();
    p.writeLine(" " + c.boldOff + c.normalPitch + c.boldOn + std::string(10, ' ') +
                "RiversTEAM BATTING / PITCHING" + c.boldOff + std::string(15, ' ') +
                "Date: " + c.boldOn + "04-01-2026");
    p.writeLine(" Batter Year to Date Statistics " + c.boldOff + c.condensedPitch + c.underlineOn +
                c.cancelLine);
    p.write("Name" + std::string(26, ' ') +
            "P  B  T    AVG   G   AB    R    H   2B   3B   HR   "
            "RBI  TBB  SO   SB   CS   SH   SF   ERR  OBP  SLG");
    p.writeLine();
    p.write(c.underlineOff);
    for (const char* name : {"Abbott, Jim", "Baker, Frank"}) {
        std::string line = padded(name, 30) + "P  R  L  ";
        for (int field = 0; field < 15; ++field) {
            line += ' ';
            line += masked(field * 3, 4);
        }
        p.writeLine(line + "    0 .412 .500");
    }
    p.writeLine(c.underlineOn + std::string(129, ' '));
    p.write(c.underlineOff);
    p.writeLine(padded("Rivers Team Totals ", 39) + " .300 .400 .350");
    // The rule after the totals, which the report's line width puts on a line of its own.
    p.writeLine(c.underlineOn + std::string(129, ' '));
    p.write(c.underlineOff);
    p.writeLine(c.formFeed + c.normalPitch);
}

class PdfRun {
  public:
    explicit PdfRun(PdfPageSetup setup = {}, Clock::LocalTime at = {2026, 4, 1, 13, 5, 9})
        : sink(dir / "prints", std::move(setup), [this] { return time; }), time(at),
          printer(sink, events, clock) {}
    // One print run named `title`; gives the file it made.
    std::string print(const std::function<void(Printer&)>& report, const std::string& title = "") {
        printer.open("LPT1:", title);
        report(printer);
        printer.close();
        return sink.lastFile();
    }

    test::TempFolder dir;
    PdfPrinterSink sink;
    Clock::LocalTime time; // when the runs end
    Events events;
    FakeClock clock;
    Printer printer;
};

TEST(PdfPrinterSinkTest, ABoxScoreInDotMatrixCodesIsOnePageWithEveryRowWhole) {
    PdfRun run;
    std::string pdf = run.print([](Printer& p) { printBoxScore(p, printerCodes(DotMatrix)); });
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pageCount(pdf), 1);
    // The widest row, 87 columns, is drawn smaller to end inside the printable width: the
    // whole page shrinks by the same measure.
    constexpr double Scale = (RightEdge - Margin) / (87 * NormalAdvance);
    auto rows = printedLines(pdf, 1, NormalAdvance, {Scale});
    EXPECT_EQ(rowOf(rows, 2), std::string(10, ' ') + "Rivals" + std::string(16, ' ') +
                                  "ab    r    h   2b   3b   hr  rbi    a   po    e");
    EXPECT_EQ(rowOf(rows, 5),
              "       Cobb, Ty               4    1    2    0    0    1    2    0    3    0");
    EXPECT_EQ(rowOf(rows, 8), "       TOTALS                16    4    8    0    0    4    8    "
                              "0   12    0");
    EXPECT_EQ(rowOf(rows, 10), "       Rivals ................  1  2  0   1  2  0   1  2  0   "
                               "1  2  0   1  2  0   -- 15");
    EXPECT_EQ(rowOf(rows, 11), "       Tigers         ........  1  2  0   1  2  0   1  2  0   "
                               "1  2  0   1  2  0   -- 15");
    EXPECT_EQ(rowOf(rows, 13), "           Game Winning RBI - Cobb, Ty.");
    double right = 0;
    for (const Word& w : wordsOf(pdf, 1)) {
        right = std::max(right, w.xMax);
    }
    EXPECT_NEAR(right, RightEdge, 0.5);
    std::string text = textOf(pdf);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\x18'), std::string::npos);
}

TEST(PdfPrinterSinkTest, AGameReportInLaserCodesTakesTwoPagesAtTenCharactersAndSixLinesAnInch) {
    PdfRun run;
    std::string pdf = run.print([](Printer& p) { printGameReport(p, printerCodes(Laser)); });
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pageCount(pdf), 2);
    EXPECT_NE(outputOf("pdfinfo '" + pdf + "'").find("612 x 792 pts (letter)"), std::string::npos);
    // Read at 10 characters and 6 lines an inch from the left margin, every word is in its
    // printed column and row.
    auto first = printedLines(pdf, 1);
    EXPECT_EQ(rowOf(first, 1),
              "             Score: Rivals 7" + std::string(21, ' ') + "25  Innings");
    EXPECT_EQ(rowOf(first, 2), "                    Tigers         6");
    EXPECT_EQ(rowOf(first, 4), "Inning    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 "
                               "19 20");
    EXPECT_EQ(rowOf(first, 11), "Inning   21 22 23 24 25   Total");
    EXPECT_EQ(rowOf(first, 16), "Opp Runs  1  0  1  0  1    13");
    EXPECT_EQ(rowOf(first, 20), "   Name              AVG  G AB  R  H 2B 3B HR RBI SH SF HP BB "
                                "SO SB CS  E PO  A");
    EXPECT_EQ(rowOf(first, 21), "Player 1            .333  1  0  1  2  3  0  1   2  3  0  1  2  3 "
                                " 0  1  2  3  0");
    // 66 lines a page: the 67th, the pitchers' heading, starts the second page.
    EXPECT_EQ(first.size(), 66U);
    EXPECT_EQ(rowOf(first, 65), "Rivals");
    auto second = printedLines(pdf, 2);
    EXPECT_EQ(rowOf(second, 0),
              "   Name             GS GC RF SH  W  L  SA  IP   R ER H  SO BB HP WP BK");
    EXPECT_EQ(rowOf(second, 15), "OS - Smith (Visitor)");
    std::string text = textOf(pdf);
    for (const char* code : {"(s1B", "(s0B", "&k0S", "&d@", "\x1b"}) {
        EXPECT_EQ(text.find(code), std::string::npos) << code;
    }
}

TEST(PdfPrinterSinkTest, BoldHeadingsUseTheBoldFace) {
    PdfRun run;
    std::string pdf = run.print([](Printer& p) { printGameReport(p, printerCodes(Laser), 3); });
    std::string fonts = outputOf("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("DejaVuSansMono-Bold"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVuSansMono "), std::string::npos) << fonts;

    std::string plain = run.print([](Printer& p) { p.writeLine("no codes at all"); });
    EXPECT_EQ(outputOf("pdffonts '" + plain + "'").find("Bold"), std::string::npos);
}

// The rendered page, read as grey levels: where there is ink, and where not.
struct GreyPage {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    bool dark(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)] < 160;
    }
};

GreyPage renderPage(const std::string& pdf, int page, int dpi, const std::string& folder) {
    std::string stem = folder + "/page";
    outputOf("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
             std::to_string(page) + " -singlefile '" + pdf + "' '" + stem + "'");
    std::string bytes = test::readWholeFile(stem + ".pgm");
    GreyPage g;
    int maxValue = 0;
    int consumed = 0;
    if (std::sscanf(bytes.c_str(), "P5 %d %d %d%n", &g.width, &g.height, &maxValue, &consumed) !=
        3) {
        ADD_FAILURE() << "pdftoppm gave no grey image";
        return g;
    }
    g.pixels.assign(bytes.begin() + consumed + 1, bytes.end());
    EXPECT_EQ(g.pixels.size(), static_cast<std::size_t>(g.width * g.height));
    return g;
}

TEST(PdfPrinterSinkTest, ATeamReportInCondensedPitchKeepsItsLabelAndDrawsItsUnderlinedRules) {
    PdfRun run;
    std::string pdf = run.print([](Printer& p) { printTeamReport(p, printerCodes(DotMatrix)); });
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pageCount(pdf), 1);
    auto normal = printedLines(pdf, 1);
    EXPECT_EQ(rowOf(normal, 1), std::string(11, ' ') + "RiversTEAM BATTING / PITCHING" +
                                    std::string(15, ' ') + "Date: 04-01-2026");
    // The label the dot-matrix printer would cancel stays readable.
    EXPECT_EQ(rowOf(normal, 2), " Batter Year to Date Statistics");
    // After it the lines are condensed, 17.1 characters an inch: 129 columns fit unscaled.
    auto condensed = printedLines(pdf, 1, CondensedAdvance);
    EXPECT_EQ(rowOf(condensed, 3), "Name" + std::string(26, ' ') +
                                       "P  B  T    AVG   G   AB    R    H   2B   3B   HR   RBI  "
                                       "TBB  SO   SB   CS   SH   SF   ERR  OBP  SLG");
    EXPECT_EQ(rowOf(condensed, 5), "Baker, Frank                  P  R  L      0    3    6    9   "
                                   "12   15   18   21   24   27   30   33   36   39   42    0 .412 "
                                   ".500");
    EXPECT_EQ(rowOf(condensed, 7), "Rivers Team Totals" + std::string(21, ' ') + " .300 .400 .350");
    std::vector<Word> words = wordsOf(pdf, 1);
    const Word* slg = findWordEndingWith(words, "SLG");
    ASSERT_TRUE(slg);
    EXPECT_NEAR(slg->xMax, Margin + 129 * CondensedAdvance * LetterScale, 0.5);

    // The rule of 129 underlined blanks is one unbroken line of ink across the page.
    constexpr int Dpi = 144;
    GreyPage page = renderPage(pdf, 1, Dpi, run.dir.path());
    ASSERT_GT(page.width, 0);
    auto px = [](double points) { return static_cast<int>(points * Dpi / 72); };
    int ruleFrom = px(Margin + 2), ruleTo = px(Margin + 129 * CondensedAdvance * LetterScale - 2);
    int rules = 0;
    for (int y = 0; y < page.height; ++y) {
        bool whole = true;
        for (int x = ruleFrom; x <= ruleTo && whole; ++x) {
            whole = page.dark(x, y);
        }
        if (whole) {
            ++rules;
            y += px(LineHeight / 2); // one count a rule, however thick
        }
    }
    // The heading's underline and the two rules.
    EXPECT_EQ(rules, 3);
    // Nothing is drawn beyond the printable width.
    for (int y = 0; y < page.height; ++y) {
        for (int x = px(RightEdge) + 1; x < page.width; ++x) {
            ASSERT_FALSE(page.dark(x, y)) << "ink at " << x << "," << y;
        }
    }
}

// Two pages as full as a page gets: 66 lines of 80 columns, then 66 lines of 136 condensed
// columns, in letters that reach up and down as far as any.
void printFullPages(Printer& p, const PrinterCodes& c) {
    p.setWidth(NoLimit);
    std::string letters = "Hgjpqy|_";
    for (int line = 1; line <= 66; ++line) {
        std::string text;
        while (text.size() < 80) {
            text += letters;
        }
        p.writeLine(text.substr(0, 80));
    }
    p.write(c.condensedPitch + c.underlineOn);
    for (int line = 1; line <= 66; ++line) {
        std::string text;
        while (text.size() < 136) {
            text += letters;
        }
        p.writeLine(text.substr(0, 136));
    }
    p.write(c.underlineOff + c.formFeed + c.normalPitch);
}

double sheetWidth(const PdfRun& run) {
    return run.sink.setup().paper.width;
}
double sheetHeight(const PdfRun& run) {
    return run.sink.setup().paper.height;
}

// Printers cannot print the outer fifth of an inch or so: on Letter and on A4 every line,
// the first and the 66th of a page included, is printed inside it.
TEST(PdfPrinterSinkTest, EveryLineOfAFullPageIsInsideTheSheetsPrintableRoom) {
    constexpr int Dpi = 100;
    constexpr int Edge = Dpi / 5; // 0.2 inch
    const struct {
        const char* paper;
        const char* size;
    } sheets[] = {{"letter", "612 x 792 pts (letter)"}, {"a4", "595.276 x 841.89 pts (A4)"}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.paper);
        PdfRun run({*paperNamed(sheet.paper), PdfPageSetup::DefaultMargin});
        std::string pdf = run.print([](Printer& p) { printFullPages(p, printerCodes(DotMatrix)); });
        ASSERT_EQ(pageCount(pdf), 2);
        EXPECT_NE(outputOf("pdfinfo '" + pdf + "'").find(sheet.size), std::string::npos);
        for (int pageNumber : {1, 2}) {
            SCOPED_TRACE(pageNumber);
            GreyPage page = renderPage(pdf, pageNumber, Dpi, run.dir.path());
            ASSERT_GT(page.width, 2 * Edge);
            auto inkIn = [&](int x0, int y0, int x1, int y1) {
                for (int y = y0; y < y1; ++y) {
                    for (int x = x0; x < x1; ++x) {
                        if (page.dark(x, y)) {
                            return true;
                        }
                    }
                }
                return false;
            };
            EXPECT_FALSE(inkIn(0, 0, page.width, Edge)) << "at the top edge";
            EXPECT_FALSE(inkIn(0, page.height - Edge, page.width, page.height))
                << "at the bottom edge";
            EXPECT_FALSE(inkIn(0, 0, Edge, page.height)) << "at the left edge";
            EXPECT_FALSE(inkIn(page.width - Edge, 0, page.width, page.height))
                << "at the right edge";
            // The first and the 66th line are there, the page drawn as large as the room
            // allows: as wide as it, or as high (page 1's lines are 80 columns, page 2's 136
            // condensed ones).
            double widest = pageNumber == 1 ? 80 * NormalAdvance : 136 * CondensedAdvance;
            double scale = std::min({1.0, (sheetHeight(run) - 2 * Margin) / (66 * LineHeight),
                                     (sheetWidth(run) - 2 * Margin) / widest});
            auto px = [](double points) { return static_cast<int>(points * Dpi / 72); };
            int lineTop = px(Margin), lineHeight = px(LineHeight * scale);
            EXPECT_TRUE(inkIn(Edge, lineTop, page.width - Edge, lineTop + lineHeight))
                << "no first line";
            int lastLineTop = px(Margin + 65 * LineHeight * scale);
            EXPECT_TRUE(inkIn(Edge, lastLineTop, page.width - Edge, lastLineTop + lineHeight))
                << "no last line";
        }
    }
}

TEST(PdfPrinterSinkTest, NothingIsWrittenBeforeTheRunEndsAndNothingStaysBesideTheFile) {
    PdfRun run;
    std::string folder = run.dir / "prints";
    run.printer.open();
    run.printer.writeLine("half a report");
    EXPECT_TRUE(filesIn(folder).empty());
    run.printer.close();
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"2026-04-01_13-05-09.pdf"});
    EXPECT_EQ(run.sink.lastFile(), folder + "/2026-04-01_13-05-09.pdf");
}

// Read without -layout, the text keeps each printed line whole with its blanks, in the order
// of the lines, instead of reading down the columns.
TEST(PdfPrinterSinkTest, TheTextIsTheLinesAsPrintedBlanksAndAll) {
    PdfRun run;
    std::string pdf = run.print([](Printer& p) { printBoxScore(p, printerCodes(DotMatrix)); });
    std::string text = textOf(pdf);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line != "\f") {
            lines.push_back(line);
        }
    }
    const std::vector<std::string> expected = {
        std::string(10, ' ') + "Rivals" + std::string(16, ' ') +
            "ab    r    h   2b   3b   hr  rbi    a   po    e",
        "       Abbott, Jim            4    1    2    0    0    1    2    0    3    0",
        "       Baker, Frank           4    1    2    0    0    1    2    0    3    0",
        "       Cobb, Ty               4    1    2    0    0    1    2    0    3    0",
        "       Dean, Dizzy            4    1    2    0    0    1    2    0    3    0",
        "       TOTALS                16    4    8    0    0    4    8    0   12    0",
        "       Rivals ................  1  2  0   1  2  0   1  2  0   1  2  0   1  2  0   -- 15",
        "       Tigers         ........  1  2  0   1  2  0   1  2  0   1  2  0   1  2  0   -- 15",
        "           Game Winning RBI - Cobb, Ty.",
    };
    EXPECT_EQ(lines, expected) << text;
}

TEST(PdfPrinterSinkTest, ARunThatPutsNothingOnPaperMakesNoFile) {
    PdfRun run;
    PrinterCodes c = printerCodes(Laser);
    // What a report stopped at once sends: the closing codes alone.
    std::string pdf =
        run.print([&](Printer& p) { p.write(c.formFeed + c.normalPitch + c.underlineOff); });
    EXPECT_TRUE(pdf.empty());
    EXPECT_TRUE(filesIn(run.dir / "prints").empty());
}

TEST(PdfPrinterSinkTest, AFileIsNamedByItsTimeAndWhatItHoldsAndTitledSo) {
    PdfRun run;
    auto line = [](Printer& p) { p.writeLine("x"); };
    std::string folder = run.dir / "prints";
    struct Case {
        std::string title; // in the PC character set, as the programs name a run
        std::string name;
        std::string pdfTitle;
    } cases[] = {
        {"box score SEAHAWKS vs Rivals", "2026-04-01_13-05-09 box score SEAHAWKS vs Rivals.pdf",
         "box score SEAHAWKS vs Rivals"},
        // Blanks run together, troublesome characters made safe, the PC set's letters kept.
        {"game report  A/B:C*?  vs \"Caf\x82\" <1>|",
         "2026-04-01_13-05-10 game report "
         "A_B_C__ vs _Café_ _1__.pdf",
         "game report A/B:C*? vs \"Café\" <1>|"},
        {"", "2026-04-01_13-05-11.pdf", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::string pdf = run.print(line, c.title);
        EXPECT_EQ(pdf, folder + "/" + c.name);
        std::string info = outputOf("pdfinfo '" + pdf + "'");
        if (c.pdfTitle.empty()) {
            EXPECT_EQ(info.find("Title:"), std::string::npos) << info;
        } else {
            EXPECT_NE(info.find(" " + c.pdfTitle + "\n"), std::string::npos) << info;
            EXPECT_EQ(info.rfind("Title:", info.find(c.pdfTitle)), 0U) << info;
        }
        ++run.time.second;
    }
}

// Runs that end in the same second are numbered after the time, so that the files sort in
// the order they were printed whatever they hold.
TEST(PdfPrinterSinkTest, RunsInTheSameSecondSortInTheOrderTheyWerePrinted) {
    PdfRun run;
    auto line = [](Printer& p) { p.writeLine("x"); };
    const std::string printed[] = {
        run.print(line, "team report ZEPHYRS"),
        run.print(line, "box score ZEPHYRS vs Rivals"),
        run.print(line, "game report ZEPHYRS vs Rivals"),
        run.print(line),
    };
    std::string folder = run.dir / "prints/";
    EXPECT_EQ(printed[0], folder + "2026-04-01_13-05-09 team report ZEPHYRS.pdf");
    EXPECT_EQ(printed[1], folder + "2026-04-01_13-05-09-02 box score ZEPHYRS vs Rivals.pdf");
    EXPECT_EQ(printed[2], folder + "2026-04-01_13-05-09-03 game report ZEPHYRS vs Rivals.pdf");
    EXPECT_EQ(printed[3], folder + "2026-04-01_13-05-09-04.pdf");
    std::vector<std::string> inOrder;
    for (const std::string& path : printed) {
        inOrder.push_back(fs::path(path).filename().string());
    }
    EXPECT_EQ(filesIn(folder), inOrder); // sorted by name
}

// A run that ends in an error or is stopped makes no file, however much of it was printed.
TEST(PdfPrinterSinkTest, ARunCutShortMakesNoFile) {
    PdfRun run;
    PrinterCodes c = printerCodes(DotMatrix);
    run.printer.open("LPT1:", "box score TIGERS vs BEARS");
    printBoxScore(run.printer, c);
    run.printer.abandon(); // as the error handler does
    EXPECT_TRUE(filesIn(run.dir / "prints").empty());

    run.printer.open("LPT1:", "box score TIGERS vs BEARS");
    printBoxScore(run.printer, c);
    run.printer.stop(c.formFeed + c.normalPitch + c.underlineOff); // F1
    run.printer.close();
    EXPECT_TRUE(filesIn(run.dir / "prints").empty());
    EXPECT_TRUE(run.sink.lastFile().empty());

    // What was cut short leaves nothing in the next run either.
    std::string pdf = run.print([](Printer& p) { p.writeLine("the next report"); });
    EXPECT_EQ(pageCount(pdf), 1);
    EXPECT_EQ(textOf(pdf).find("Cobb"), std::string::npos);
}

// A file size limit makes the writing fail half way, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(PdfPrinterSinkTest, AFailedWriteIsAnErrorAndLeavesNoHalfFile) {
    PdfRun run;
    run.printer.open();
    printBoxScore(run.printer, printerCodes(DotMatrix));
    bool failed = false;
    {
        FileSizeLimit limit(2048);
        try {
            run.printer.close();
        } catch (const RuntimeError& e) {
            failed = true;
            EXPECT_NE(std::string(e.what()).find("cannot write the PDF"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(filesIn(run.dir / "prints").empty());
    EXPECT_TRUE(run.sink.lastFile().empty());
    // The next run prints as usual.
    EXPECT_FALSE(run.print([](Printer& p) { p.writeLine("again"); }).empty());
}

TEST(PdfPrinterSinkTest, AFileInThePlaceOfTheFolderIsAnErrorAtTheStart) {
    test::TempFolder dir;
    test::writeWholeFile(dir / "prints", "not a folder");
    PdfPrinterSink sink(dir / "prints");
    try {
        sink.begin("");
        ADD_FAILURE() << "began printing into a file";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::PathFileAccess);
    }
}

class CurrentFolder {
  public:
    explicit CurrentFolder(const std::string& path) : saved_(fs::current_path()) {
        fs::current_path(path);
    }
    ~CurrentFolder() { fs::current_path(saved_); }

  private:
    fs::path saved_;
};

TEST(PdfPrinterSinkTest, WithoutASettingEachRunIsAPdfInPrintsInTheCurrentFolder) {
    test::TempFolder dir;
    {
        CurrentFolder here(dir.path());
        FakeEnvironment env;
        auto sink = makePrinterSink(env);
        EXPECT_EQ(sink->destination(), "prints/");
        sink->begin("");
        sink->send("a page\r\n");
        sink->end();
    }
    std::vector<std::string> files = filesIn(dir / "prints");
    ASSERT_EQ(files.size(), 1U);
    EXPECT_TRUE(std::regex_match(files[0], std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.pdf)")))
        << files[0];
    EXPECT_EQ(rowOf(printedLines(dir / "prints/" + files[0], 1), 0), "a page");
}

TEST(PdfPrinterSinkTest, APdfSettingNamesTheFolder) {
    test::TempFolder dir;
    FakeEnvironment env;
    env.set("INNINGLEDGER_PRINTER", "pdf:" + (dir / "league/out"));
    auto sink = makePrinterSink(env);
    EXPECT_EQ(sink->destination(), dir / "league/out/");
    sink->begin("");
    sink->send("x\r\n");
    sink->end();
    EXPECT_EQ(filesIn(dir / "league/out").size(), 1U);
}

// How long printing to PDF takes; the please-wait screen should be no more than a blink.
TEST(PdfPrinterSinkTest, AFivePageReportIsWrittenQuickly) {
    PdfRun run;
    PrinterCodes c = printerCodes(Laser);
    // 300 lines: four full pages and a part.
    auto fivePages = [&](Printer& p) { printGameReport(p, c, 300 - 42); };
    auto started = std::chrono::steady_clock::now();
    std::string pdf = run.print(fivePages);
    auto took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started);
    std::printf("five-page report to PDF: %.1f ms\n", took.count());
    EXPECT_EQ(pageCount(pdf), 5);
    EXPECT_LT(took.count(), 1000);
}

} // namespace
} // namespace il

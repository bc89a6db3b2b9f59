/*
 * Lays out one player's record and a team's roster tables, sending text and control codes to the
 * caller's printer. The player page is assembled as strings first and then written from top to
 * bottom. For the team, a section writes its heading, walks the roster and closes with a totals
 * line. The line methods feed totals_ as they go, so the totals can be printed only after the
 * whole roster has been walked. Batting figures pass through a BattingFigures object that belongs
 * to the caller and is shared by successive lines.
 */
#include "domain/reports/TeamReports.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "data/TeamFileImage.h"
#include "domain/stats/Statistics.h"
#include "services/Clock.h"
#include "services/NumberFormat.h"
#include "services/NumberReading.h"
#include "services/Printer.h"

namespace il::domain {

namespace {

// Indexed by the position digit. The names are filled to 18 characters, the same as
// NoPositionName, so the uniform number printed after them keeps its column.
constexpr std::array<std::string_view, 10> PositionNames = {
    "Designated Hitter ", "Pitcher           ", "Catcher           ", "First Base        ",
    "Second Base       ", "Third Base        ", "Shortstop         ", "Left Field        ",
    "Center Field      ", "Right Field       ",
};
constexpr std::string_view NoPositionName = "                  ";

constexpr std::string_view PlayerRunName = "player report";
constexpr std::string_view TeamRunName = "team report";

constexpr std::string_view BattingHeading =
    " AVG   G   AB    R    H   2B   3B   HR   RBI  TBB  SO   SB   CS   SH   SF";
constexpr std::string_view PitchingHeading =
    "  W    L   ERA   G   GS   CG   SHO  SV    IP    H   ER   BB   SO   PCT   ERAI";
constexpr std::string_view BatterTitle = " Batter Year to Date Statistics ";
constexpr std::string_view PitcherTitle = " Pitcher Statistics ";

// The player report.
namespace player {
constexpr int Width = 90;
constexpr std::string_view TeamWord = "Team: ";
constexpr std::string_view NameWord = "Name : ";
constexpr std::string_view Bats = " Bats ";
constexpr std::string_view Throws = "     Throws ";
constexpr std::string_view Position = "     Position ";
constexpr std::string_view Number = "     Number ";
constexpr std::string_view Errors = " Fielding Errors ";
constexpr std::string_view PutOuts = " Put outs ";
constexpr std::string_view Assists = " Assists ";
constexpr std::string_view FieldingAverage = " Fielding Average ";
constexpr int TitleGap = 23;
constexpr std::string_view Obp = " OBP ";
constexpr std::string_view Slg = " SLG ";
} // namespace player

// The team report.
namespace team {
constexpr int Width = 136;
constexpr int NameGap = 10;
constexpr std::string_view Title = "TEAM BATTING / PITCHING";
constexpr int DateGap = 15;
constexpr std::string_view DateWord = "Date: ";
constexpr std::string_view NameHeading = "Name";
// With the four letters of "Name" this makes 30 columns, the NameWidth that short names are filled
// to.
constexpr int NameHeadingGap = 26;
constexpr std::string_view HandsHeading = "P  B  T   ";
constexpr std::string_view BattingTail = "  ERR  OBP  SLG";
constexpr std::string_view PitchingTail = "ERR";
// A name shorter than 29 characters is filled to 30.
constexpr int ShortName = 29;
constexpr int NameWidth = 30;
constexpr std::string_view TotalsWord = " Team Totals ";
constexpr int ShortLabel = 38;
constexpr int LabelWidth = 39;
// The batting heading and its tail name 18 figures. At five columns each, after the 39 of the
// label, that makes 39 + 18 * 5 = 129; a column added to the table needs a wider rule.
constexpr int BattingRule = 129;
constexpr int PitchingRule = 119;
constexpr std::string_view CountMask = "#####";
constexpr std::string_view InningsMask = " ###.#";
constexpr std::string_view EraInningsMask = "####";
// Stands in for the G column, which the totals line leaves empty between ERA and GS.
constexpr int NoGamesWidth = 5;
// Codes that always end the team report, whatever the printer kind.
constexpr std::string_view BoldOff = "\x1B"
                                     "F";
constexpr std::string_view NormalPitch = "\x12";
} // namespace team

// The pitching totals in the order the totals line prints them, around ERA and IP.
constexpr std::array<long TeamTotals::*, 4> PitchingCountsAfterEra = {
    &TeamTotals::gamesStarted, &TeamTotals::completeGames, &TeamTotals::shutouts,
    &TeamTotals::saves};
constexpr std::array<long TeamTotals::*, 4> PitchingCountsAfterInnings = {
    &TeamTotals::hitsAllowed, &TeamTotals::earnedRuns, &TeamTotals::pitchingWalks,
    &TeamTotals::pitchingStrikeOuts};

// Keeps the blank itself, which then separates this part from the next: "JOHN    " gives "JOHN ".
// A text without a blank comes back whole, and one of blanks alone gives a single blank.
std::string cutAfterFirstBlank(const std::string& text) {
    std::size_t blank = text.find(' ');
    return blank == std::string::npos ? text : text.substr(0, blank + 1);
}

// Without a blank, find returns npos and substr takes the whole text.
std::string cutBeforeFirstBlank(const std::string& text) {
    return text.substr(0, text.find(' '));
}

// The range is checked before the cast to an unsigned index, so a negative number cannot turn into
// a huge one. The upper limit is 10 - 0.5: 9.4 still passes, while 9.5 gets the blank name.
std::string_view positionName(const std::string& position) {
    double value = readNumber(position);
    if (value < -0.5 || value >= PositionNames.size() - 0.5) {
        return NoPositionName;
    }
    return PositionNames[static_cast<std::size_t>(roundToInt(value))];
}

// The figures of the season batting line; a line that cannot be computed is told to
// `refused` and keeps the figures before it.
void computeSeasonFigures(PlayerFields& fields, BattingFigures& figures,
                          const FiguresRefused& refused) {
    BattingCheck check = computeBattingFigures(fields, 0, figures);
    // `refused` may be an empty function, and calling one would throw, so it is tested first.
    if (check != BattingCheck::Ok && refused) {
        refused(check);
    }
}

// Fields first..last, each after one blank.
std::string fieldRun(const PlayerFields& fields, int first, int last) {
    std::string line;
    for (int number = first; number <= last; ++number) {
        line += ' ';
        line += fields[static_cast<std::size_t>(number)];
    }
    return line;
}

} // namespace

std::string playerReportTitle(std::string_view teamName, std::string_view playerName) {
    std::string title(PlayerRunName);
    return title.append(" ").append(teamName).append(" ").append(playerName);
}

std::string teamReportTitle(std::string_view teamName) {
    std::string title(TeamRunName);
    return title.append(" ").append(teamName);
}

// Each part brings its own separating blank, so the result normally ends in one. A blank-filled
// middle name still adds its blank: "JOHN  SMITH ", with two blanks between.
std::string reportName(const std::string& first, const std::string& middle,
                       const std::string& last) {
    return cutAfterFirstBlank(first) + cutAfterFirstBlank(middle) + cutAfterFirstBlank(last);
}

// The last name is cut before its blank so that the comma follows directly. Blank-filled "SMITH",
// "JOHN" and an empty-looking middle name give "SMITH, JOHN" and two blanks, 13 characters, which
// are then filled with 17 more to reach 30.
std::string teamReportName(const std::string& first, const std::string& middle,
                           const std::string& last) {
    std::string firstName = cutAfterFirstBlank(first);
    std::string name = cutBeforeFirstBlank(last);
    // A blank-filled first name has been cut to exactly one blank, which is what this compares
    // with. The middle name is then dropped as well.
    if (firstName != " ") {
        name += ", " + firstName + cutAfterFirstBlank(middle);
    }
    if (static_cast<int>(name.size()) < team::ShortName) {
        name.resize(team::NameWidth, ' ');
    }
    return name;
}

// `f` is the method's own copy, because computing the figures takes the fields as changeable; the
// caller's record stays as it was.
void printPlayerReport(Printer& printer, const PrinterCodes& codes, std::string_view teamName,
                       PlayerFields f, BattingFigures& figures, const FiguresRefused& refused) {
    const std::string name = reportName(f[field::First], f[field::Middle], f[field::Last]);
    std::string line3 = std::string(player::Bats) + f[field::Bats] + std::string(player::Throws) +
                        f[field::Throws] + std::string(player::Position) +
                        std::string(positionName(f[field::Position])) +
                        std::string(player::Number) + f[field::Number];
    // Has to run before the lines below are built, since they take obp, slg and fa from `figures`.
    // After a refusal the page is still printed, with whatever `figures` then holds.
    computeSeasonFigures(f, figures, refused);
    std::string line5 = std::string(BatterTitle) + std::string(player::TitleGap, ' ') +
                        std::string(player::Obp) + numberText(figures.obp) +
                        std::string(player::Slg) + numberText(figures.slg);
    std::string line4 = std::string(player::Errors) + f[field::Errors] +
                        std::string(player::PutOuts) + f[field::PutOuts] +
                        std::string(player::Assists) + f[field::Assists] +
                        std::string(player::FieldingAverage) + numberText(figures.fa);
    // The average opens the line without a blank and the rest follows in field order, so the
    // heading's columns depend on the numbering of the fields from Games to SacrificeFlies.
    std::string line7 = f[field::Avg] + fieldRun(f, field::Games, field::SacrificeFlies);
    // The two leading blanks match the two written before the pitching heading.
    std::string line16 = "  " + f[field::Wins] + fieldRun(f, field::Losses, field::EraInnings);

    printer.writeLine();
    printer.setWidth(player::Width);
    printer.writeLine(" ");
    printer.write(player::TeamWord);
    printer.write(codes.boldOn);
    printer.write(teamName);
    printer.write(codes.boldOff);
    printer.write("  ");
    printer.write(player::NameWord);
    printer.writeLine(name);

    printer.write(codes.boldOff);
    printer.writeLine(line3);
    printer.write(codes.boldOff);
    printer.writeLine(line4);
    printer.write(codes.boldOn);
    printer.writeLine(line5);
    printer.write(codes.underlineOn);
    printer.write(codes.boldOn);
    printer.write(BattingHeading);
    printer.write(codes.underlineOff);
    printer.write(codes.boldOff);
    printer.writeLine(line7);
    printer.writeLine(" ");
    printer.write(codes.boldOn);
    printer.writeLine(PitcherTitle);
    printer.write(codes.underlineOn);
    printer.write(codes.boldOn);
    printer.write("  ");
    printer.write(PitchingHeading);
    printer.write(codes.underlineOff);
    printer.write(codes.boldOff);
    printer.writeLine(line16);
    printer.writeLine(" ");

    // The printer stays open after the page, so pitch and underline are set back here and do not
    // carry over into what is printed next.
    printer.write(codes.formFeed);
    printer.write(codes.normalPitch);
    printer.write(codes.underlineOff);
}

// The printer, image, clock and figures are held by reference and must outlive the report. The
// codes, the team name and the callback are its own.
TeamReport::TeamReport(Printer& printer, PrinterCodes codes, const TeamFileImage& image,
                       std::string teamName, const Clock& clock, BattingFigures& figures,
                       FiguresRefused refused)
    : printer_(printer), codes_(std::move(codes)), image_(image), teamName_(std::move(teamName)),
      clock_(clock), figures_(figures), refused_(std::move(refused)) {}

void TeamReport::start() {
    printer_.setWidth(team::Width);
    // printBoth leaves this flag set, and this is the one place that clears it, so start must come
    // before a section is printed on pages of its own.
    singleHeading_ = false;
}

void TeamReport::printSection(TeamSection s) {
    section(s);
}

// Takes over the opening line end and the closing form feed that a section otherwise writes for
// itself. The flag must be set before the first section, or each would eject its own page.
// `starting` may be empty.
void TeamReport::printBoth(const std::function<void(TeamSection)>& starting) {
    singleHeading_ = true;
    printer_.writeLine();
    for (TeamSection s : {TeamSection::Batting, TeamSection::Pitching}) {
        if (starting) {
            starting(s);
        }
        section(s);
    }
    printer_.write(codes_.formFeed);
    printer_.writeLine(codes_.normalPitch);
}

void TeamReport::finish() {
    printer_.write(team::BoldOff);
    printer_.write(team::NormalPitch);
}

void TeamReport::section(TeamSection s) {
    const bool batting = s == TeamSection::Batting;
    const PrinterCodes& codes = codes_;
    if (!singleHeading_) {
        printer_.writeLine();
    }
    // Both sections add to the same totals, errors among them. Without the reset, the pitching
    // totals of printBoth would begin with the batting section's errors.
    totals_ = TeamTotals{};

    printer_.writeLine(" ");
    printer_.write(codes.boldOff);
    printer_.write(codes.normalPitch);
    printer_.write(codes.boldOn);
    printer_.write(std::string(team::NameGap, ' '));
    printer_.write(teamName_);
    printer_.write(team::Title);
    printer_.write(codes.boldOff);
    printer_.write(std::string(team::DateGap, ' '));
    printer_.write(team::DateWord);
    printer_.write(codes.boldOn);
    printer_.writeLine(clock_.dateText());
    printer_.write(batting ? BatterTitle : PitcherTitle);
    printer_.write(codes.boldOff);
    printer_.write(codes.condensedPitch);
    // Underlining stays on through the column heading, which draws the line above the players, and
    // is switched off before the first of them.
    printer_.write(codes.underlineOn);
    printer_.writeLine(codes.cancelLine);

    printer_.writeLine(std::string(team::NameHeading) + std::string(team::NameHeadingGap, ' ') +
                       std::string(team::HandsHeading) +
                       std::string(batting ? BattingHeading : PitchingHeading) + " " +
                       std::string(batting ? team::BattingTail : team::PitchingTail));
    printer_.write(codes.underlineOff);

    for (const RosterEntry& entry : image_.roster()) {
        // A separate set of fields for each player: battingLine may change it while computing, and
        // the image, held as const, is not touched.
        PlayerFields fields = fieldsOf(image_.block(entry.blockStart()));
        batting ? battingLine(fields) : pitchingLine(fields);
    }
    batting ? battingTotals() : pitchingTotals();

    if (!singleHeading_) {
        printer_.write(codes.formFeed);
        printer_.writeLine(codes.normalPitch);
    } else {
        printer_.writeLine(" ");
        printer_.writeLine(" ");
    }
}

// Name, position and hands, as every line of the report begins.
std::string TeamReport::lineStart(const PlayerFields& f) const {
    return teamReportName(f[field::First], f[field::Middle], f[field::Last]) + f[field::Position] +
           "  " + f[field::Bats] + "  " + f[field::Throws] + "  ";
}

// Errors are added after the run because both sections have an ERR column directly behind their
// own figures, although the field lies outside the run.
void TeamReport::fieldItems(const PlayerFields& f, int first, int last) {
    for (int number = first; number <= last; ++number) {
        printer_.write(" ");
        printer_.write(f[static_cast<std::size_t>(number)]);
    }
    printer_.write(" ");
    printer_.write(f[field::Errors]);
}

// The columns up to SH and SF and the errors come from the fields, but OBP and SLG come from
// figures_, so the computation must precede the printing. A refused line is still printed, and its
// counts are still handed to the totals.
void TeamReport::battingLine(PlayerFields& f) {
    totals_.addBatting(f);
    computeSeasonFigures(f, figures_, refused_);
    totals_.errors += fieldValue(f, field::Errors);
    printer_.write(lineStart(f));
    fieldItems(f, field::Avg, field::SacrificeFlies);
    printer_.writeFormatted(team::CountMask, figures_.obp);
    printer_.writeFormatted(team::CountMask, figures_.slg);
    printer_.writeLine();
}

void TeamReport::pitchingLine(const PlayerFields& f) {
    totals_.addPitching(f);
    // Either figure is enough: no games but some innings still prints a line. The player has
    // already been handed to addPitching at this point, but one who is skipped adds nothing to the
    // errors or to eraInnings.
    if (!(fieldNumber(f, field::PitchingGames) > 0 || fieldNumber(f, field::Innings) > 0)) {
        return;
    }
    printer_.write(lineStart(f));
    fieldItems(f, field::Wins, field::EraInnings);
    printer_.writeLine();
    // The team's figure is the largest among the printed pitchers, not a sum: 7 and then 9 leave
    // 9.
    totals_.eraInnings = std::max(totals_.eraInnings, fieldValue(f, field::EraInnings));
    totals_.errors += fieldValue(f, field::Errors);
}

// The 39 columns are those lineStart fills with a short name: 30 for the name, one each for
// position, bats and throws, and three gaps of two. A team name of 10 characters makes a label of
// 23, which gets 16 blanks.
std::string TeamReport::totalsLabel() const {
    std::string label = teamName_ + std::string(team::TotalsWord);
    if (static_cast<int>(label.size()) < team::ShortLabel) {
        label.resize(team::LabelWidth, ' ');
    }
    return label;
}

void TeamReport::count(long value) {
    printer_.writeFormatted(team::CountMask, static_cast<double>(value));
}

// The line is drawn by underlining blanks. Underlining is left on, so the caller has to switch it
// off before or with its next text.
void TeamReport::rule(int width) {
    printer_.write(codes_.underlineOn);
    printer_.writeLine(std::string(static_cast<std::size_t>(width), ' '));
}

void TeamReport::battingTotals() {
    rule(team::BattingRule);
    printer_.write(codes_.underlineOff);
    printer_.write(totalsLabel());
    // Closes the sums gathered over the roster, so it comes after the last player and before the
    // first total is read.
    totals_.finishBatting();
    count(totals_.avg);
    count(totals_.games);
    // The table's order is the order of the columns, so it has to agree with BattingHeading from
    // AB on.
    for (const TotalOfField& t : BattingCountTotals) {
        count(totals_.*t.total);
    }
    count(totals_.errors);
    count(totals_.obp);
    count(totals_.slg);
    rule(team::BattingRule);
    printer_.writeLine(codes_.underlineOff);
}

// Follows PitchingHeading column by column. ERA and PCT choose their masks by value, while the
// counts share one five-column mask. The two member tables supply the runs of counts on either
// side of the innings, so a change in the heading has to be made in them too.
void TeamReport::pitchingTotals() {
    rule(team::PitchingRule);
    printer_.write(codes_.underlineOff);
    printer_.write(totalsLabel());
    totals_.finishPitching();
    count(totals_.wins);
    count(totals_.losses);
    printer_.writeFormatted(teamFigureMask(totals_.era, false), totals_.era);
    printer_.write(std::string(team::NoGamesWidth, ' '));
    for (long TeamTotals::*total : PitchingCountsAfterEra) {
        count(totals_.*total);
    }
    printer_.writeFormatted(team::InningsMask, static_cast<float>(inningsNumber(totals_.innings)));
    for (long TeamTotals::*total : PitchingCountsAfterInnings) {
        count(totals_.*total);
    }
    printer_.writeFormatted(teamFigureMask(totals_.pct, true), totals_.pct);
    printer_.writeFormatted(team::EraInningsMask, totals_.eraInnings);
    count(totals_.errors);
    rule(team::PitchingRule);
    printer_.writeLine(codes_.underlineOff);
}

} // namespace il::domain

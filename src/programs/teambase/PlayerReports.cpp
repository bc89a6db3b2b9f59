#include "programs/teambase/PlayerReports.h"

#include <string>

#include "common/ScreenFrame.h"
#include "common/YesNo.h"
#include "data/TeamFileImage.h"
#include "domain/roster/PlayerFields.h"
#include "domain/stats/PlayerFigures.h"
#include "domain/stats/Statistics.h"
#include "programs/teambase/PlayerFormScreen.h"
#include "programs/teambase/ReportTexts.h"
#include "programs/teambase/TeamBase.h"
#include "services/Clock.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/NumberFormat.h"
#include "services/NumberReading.h"
#include "services/Printer.h"
#include "services/PrinterCodes.h"

namespace il {

namespace field = domain::field;
using domain::BattingCheck;
using domain::fieldNumber;
using domain::fieldsOf;
using domain::fieldValue;
using domain::PlayerFields;
using domain::teamFigureMask;
using domain::TeamTotals;

namespace {

using namespace reporttexts;

std::string cutAfterFirstBlank(const std::string& text) {
    std::size_t blank = text.find(' ');
    return blank == std::string::npos ? text : text.substr(0, blank + 1);
}

std::string cutBeforeFirstBlank(const std::string& text) {
    return text.substr(0, text.find(' '));
}

std::string_view positionName(const std::string& position) {
    double value = readNumber(position);
    if (value < -0.5 || value >= PositionNames.size() - 0.5) {
        return NoPositionName;
    }
    return PositionNames[static_cast<std::size_t>(roundToInt(value))];
}

// The figures of the season batting line; a line that cannot be computed shows its message
// on the screen and keeps the figures before it.
void computeSeasonFigures(TeamBase& tb, PlayerFields& fields) {
    BattingCheck check = computeBattingFigures(fields, 0, tb.figures);
    if (check == BattingCheck::Ok) {
        return;
    }
    tb.use(Role::Alert, Role::Black);
    writeAt(tb.sv.console, check == BattingCheck::AtBatsBelowHits
                               ? formscreen::AtBatsBelowHits
                               : formscreen::ExtraBasesAboveHits);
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

// Starts a report: the fields emptied, the printer open for a run named `title`, F1 armed.
Printer& startReport(TeamBase& tb, const std::string& title) {
    tb.fields = {};
    tb.sv.printer.open("LPT1:", title);
    tb.armStopPrinting();
    return tb.sv.printer;
}

class TeamReport {
  public:
    TeamReport(TeamBase& tb, const TeamFileImage& image)
        : tb_(tb), image_(image), con_(tb.sv.console),
          printer_(startReport(tb, std::string(TeamRunName) + " " + tb.TeamName)) {}

    void run() {
        printer_.setWidth(team::Width);
        singleHeading_ = false;
        tb_.use(Role::Fore, Role::Back);
        con_.clear();
        drawScreenFrame(con_, tb_.colours.ink(Role::Fore), tb_.colours.colour(Role::Black));
        con_.moveTo(screen::Title.row, screen::Title.column);
        con_.setCursor(false);
        con_.write(screen::Title.text);
        writeAt(con_, screen::ReportFor);
        con_.write(tb_.TeamName);

        if (ask(screen::Batting.question)) {
            progress(screen::Batting.progress);
            section(Section::Batting);
        }
        if (ask(screen::Pitching.question)) {
            progress(screen::Pitching.progress);
            section(Section::Pitching);
        }
        if (ask(screen::Both)) {
            singleHeading_ = true;
            printer_.writeLine();
            progress(screen::BothBatting);
            section(Section::Batting);
            progress(screen::BothPitching);
            section(Section::Pitching);
            PrinterCodes codes = printerCodes(tb_.LaserPrinter);
            printer_.write(codes.formFeed);
            printer_.writeLine(codes.normalPitch);
        }
        printer_.write(team::BoldOff);
        printer_.write(team::NormalPitch);
        printer_.close();
        // F1 stays armed: pressed later, it stops the printing that is no longer there.
    }

  private:
    enum class Section { Batting, Pitching };

    bool ask(const ScreenText& q) {
        return askYesNo(tb_.sv, q.text, q.row, q.column, tb_.colours.ink(Role::Fore),
                        tb_.colours.colour(Role::Black)) != 0;
    }

    void progress(const ScreenText& line) {
        tb_.use(Role::Alert, Role::Black);
        con_.moveTo(line.row, line.column);
        con_.setCursor(false);
        con_.write(line.text);
    }

    void section(Section s) {
        bool batting = s == Section::Batting;
        PrinterCodes codes = printerCodes(tb_.LaserPrinter);
        if (!singleHeading_) {
            printer_.writeLine();
        }
        totals_ = TeamTotals{};

        printer_.writeLine(" ");
        printer_.write(codes.boldOff);
        printer_.write(codes.normalPitch);
        printer_.write(codes.boldOn);
        printer_.write(std::string(team::NameGap, ' '));
        printer_.write(tb_.TeamName);
        printer_.write(team::Title);
        printer_.write(codes.boldOff);
        printer_.write(std::string(team::DateGap, ' '));
        printer_.write(team::DateWord);
        printer_.write(codes.boldOn);
        printer_.writeLine(tb_.sv.clock.dateText());
        printer_.write(batting ? BatterTitle : PitcherTitle);
        printer_.write(codes.boldOff);
        printer_.write(codes.condensedPitch);
        printer_.write(codes.underlineOn);
        printer_.writeLine(codes.cancelLine);

        printer_.writeLine(std::string(team::NameHeading) + std::string(team::NameHeadingGap, ' ') +
                           std::string(team::HandsHeading) +
                           std::string(batting ? BattingHeading : PitchingHeading) + " " +
                           std::string(batting ? team::BattingTail : team::PitchingTail));
        printer_.write(codes.underlineOff);

        for (const RosterEntry& entry : image_.roster()) {
            PlayerFields fields = fieldsOf(image_.block(entry.blockStart()));
            batting ? battingLine(fields) : pitchingLine(fields);
        }
        batting ? battingTotals(codes) : pitchingTotals(codes);

        if (!singleHeading_) {
            printer_.write(codes.formFeed);
            printer_.writeLine(codes.normalPitch);
        } else {
            printer_.writeLine(" ");
            printer_.writeLine(" ");
        }
    }

    // Name, position and hands, as every line of the report begins.
    std::string lineStart(const PlayerFields& f) const {
        return teamReportName(f[field::First], f[field::Middle], f[field::Last]) +
               f[field::Position] + "  " + f[field::Bats] + "  " + f[field::Throws] + "  ";
    }

    void fieldItems(const PlayerFields& f, int first, int last) {
        for (int number = first; number <= last; ++number) {
            printer_.write(" ");
            printer_.write(f[static_cast<std::size_t>(number)]);
        }
        printer_.write(" ");
        printer_.write(f[field::Errors]);
    }

    void battingLine(PlayerFields& f) {
        totals_.addBatting(f);
        computeSeasonFigures(tb_, f);
        totals_.errors += fieldValue(f, field::Errors);
        printer_.write(lineStart(f));
        fieldItems(f, field::Avg, field::SacrificeFlies);
        printer_.writeFormatted(team::CountMask, tb_.figures.obp);
        printer_.writeFormatted(team::CountMask, tb_.figures.slg);
        printer_.writeLine();
    }

    void pitchingLine(const PlayerFields& f) {
        totals_.addPitching(f);
        if (!(fieldNumber(f, field::PitchingGames) > 0 || fieldNumber(f, field::Innings) > 0)) {
            return;
        }
        printer_.write(lineStart(f));
        fieldItems(f, field::Wins, field::EraInnings);
        printer_.writeLine();
        totals_.eraInnings = std::max(totals_.eraInnings, fieldValue(f, field::EraInnings));
        totals_.errors += fieldValue(f, field::Errors);
    }

    std::string totalsLabel() const {
        std::string label = tb_.TeamName + std::string(team::TotalsWord);
        if (static_cast<int>(label.size()) < team::ShortLabel) {
            label.resize(team::LabelWidth, ' ');
        }
        return label;
    }

    void count(long value) { printer_.writeFormatted(team::CountMask, static_cast<double>(value)); }

    void rule(const PrinterCodes& codes, int width) {
        printer_.write(codes.underlineOn);
        printer_.writeLine(std::string(static_cast<std::size_t>(width), ' '));
    }

    void battingTotals(const PrinterCodes& codes) {
        rule(codes, team::BattingRule);
        printer_.write(codes.underlineOff);
        printer_.write(totalsLabel());
        totals_.finishBatting();
        for (int number = field::Avg; number <= field::SacrificeFlies; ++number) {
            count(totals_.n[static_cast<std::size_t>(number)]);
        }
        count(totals_.errors);
        count(totals_.n[TeamTotals::TeamObp]);
        count(totals_.n[TeamTotals::TeamSlg]);
        rule(codes, team::BattingRule);
        printer_.writeLine(codes.underlineOff);
    }

    void pitchingTotals(const PrinterCodes& codes) {
        rule(codes, team::PitchingRule);
        printer_.write(codes.underlineOff);
        printer_.write(totalsLabel());
        totals_.finishPitching();
        const auto& n = totals_.n;
        count(n[field::Wins]);
        count(n[field::Losses]);
        printer_.writeFormatted(teamFigureMask(totals_.era, false), totals_.era);
        printer_.write(std::string(team::NoGamesWidth, ' '));
        for (int number :
             {field::GamesStarted, field::CompleteGames, field::Shutouts, field::Saves}) {
            count(n[static_cast<std::size_t>(number)]);
        }
        printer_.writeFormatted(team::InningsMask, totals_.innings);
        for (int number :
             {field::HitsAllowed, field::EarnedRuns, field::Walks, field::PitchingStrikeOuts}) {
            count(n[static_cast<std::size_t>(number)]);
        }
        printer_.writeFormatted(teamFigureMask(totals_.pct, true), totals_.pct);
        printer_.writeFormatted(team::EraInningsMask, totals_.eraInnings);
        count(totals_.errors);
        rule(codes, team::PitchingRule);
        printer_.writeLine(codes.underlineOff);
    }

    TeamBase& tb_;
    const TeamFileImage& image_;
    Console& con_;
    Printer& printer_;
    bool singleHeading_ = false;
    TeamTotals totals_;
};

} // namespace

std::string reportName(const std::string& first, const std::string& middle,
                       const std::string& last) {
    return cutAfterFirstBlank(first) + cutAfterFirstBlank(middle) + cutAfterFirstBlank(last);
}

std::string teamReportName(const std::string& first, const std::string& middle,
                           const std::string& last) {
    std::string firstName = cutAfterFirstBlank(first);
    std::string name = cutBeforeFirstBlank(last);
    if (firstName != " ") {
        name += ", " + firstName + cutAfterFirstBlank(middle);
    }
    if (static_cast<int>(name.size()) < team::ShortName) {
        name.resize(team::NameWidth, ' ');
    }
    return name;
}

void printPlayerReport(TeamBase& tb, const TeamFileImage& image) {
    PlayerFields f = fieldsOf(image.block(tb.roster.at(tb.SelectedPlayer).blockStart()));
    std::string name = reportName(f[field::First], f[field::Middle], f[field::Last]);
    Printer& printer = startReport(tb, std::string(PlayerRunName) + " " + tb.TeamName + " " + name);
    tb.fields = f;

    std::string line3 = std::string(player::Bats) + f[field::Bats] + std::string(player::Throws) +
                        f[field::Throws] + std::string(player::Position) +
                        std::string(positionName(f[field::Position])) +
                        std::string(player::Number) + f[field::Number];
    computeSeasonFigures(tb, f);
    std::string line5 = std::string(BatterTitle) + std::string(player::TitleGap, ' ') +
                        std::string(player::Obp) + numberText(tb.figures.obp) +
                        std::string(player::Slg) + numberText(tb.figures.slg);
    std::string line4 = std::string(player::Errors) + f[field::Errors] +
                        std::string(player::PutOuts) + f[field::PutOuts] +
                        std::string(player::Assists) + f[field::Assists] +
                        std::string(player::FieldingAverage) + numberText(tb.figures.fa);
    std::string line7 = f[field::Avg] + fieldRun(f, field::Games, field::SacrificeFlies);
    std::string line16 = "  " + f[field::Wins] + fieldRun(f, field::Losses, field::EraInnings);

    PrinterCodes codes = printerCodes(tb.LaserPrinter);
    printer.writeLine();
    printer.setWidth(player::Width);
    printer.writeLine(" ");
    printer.write(player::TeamWord);
    printer.write(codes.boldOn);
    printer.write(tb.TeamName);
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

    printer.write(codes.formFeed);
    printer.write(codes.normalPitch);
    printer.write(codes.underlineOff);
    printer.close();
    tb.sv.keyboard.untrapF1();
}

void printTeamReport(TeamBase& tb, const TeamFileImage& image) {
    TeamReport(tb, image).run();
}

} // namespace il

/*
 * Prints the player report and the team report from the blocks in the team file image, leaving the
 * page contents to the domain's report code. Both begin with startReport(), which opens the
 * printer and arms F1, and both close the printer at the end. The team report also runs a screen
 * that asks which sections to print and shows the progress.
 */
#include "programs/teambase/PlayerReports.h"

#include <string>

#include "common/ScreenFrame.h"
#include "common/YesNo.h"
#include "data/TeamFileImage.h"
#include "domain/reports/TeamReports.h"
#include "domain/roster/PlayerFields.h"
#include "programs/teambase/PlayerFormScreen.h"
#include "programs/teambase/ReportTexts.h"
#include "programs/teambase/TeamBase.h"
#include "services/Clock.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Printer.h"
#include "services/PrinterCodes.h"

namespace il {

namespace field = domain::field;
using domain::BattingCheck;
using domain::fieldsOf;
using domain::PlayerFields;
using domain::TeamSection;

namespace {

using namespace reporttexts;

// A season line whose figures cannot be computed shows why on the screen.
domain::FiguresRefused showRefusal(TeamBase& tb) {
    // The callback holds a reference to tb and is called later, during the printing. Any check but
    // AtBatsBelowHits shows the extra bases message, so it is meant for refusals and not for Ok.
    return [&tb](BattingCheck check) {
        tb.use(Role::Alert, Role::Black);
        writeAt(tb.sv.console, check == BattingCheck::AtBatsBelowHits
                                   ? formscreen::AtBatsBelowHits
                                   : formscreen::ExtraBasesAboveHits);
    };
}

// Starts a report: the fields emptied, the printer open for a run named `title`, F1 armed.
Printer& startReport(TeamBase& tb, const std::string& title) {
    tb.fields = {};
    tb.sv.printer.open("LPT1:", title);
    tb.armStopPrinting();
    return tb.sv.printer;
}

// Constructing the object already opens the printer; run() closes it, so each object is good for
// one run.
class TeamReportScreen {
  public:
    TeamReportScreen(TeamBase& tb, const TeamFileImage& image)
        : tb_(tb), con_(tb.sv.console),
          printer_(startReport(tb, domain::teamReportTitle(tb.TeamName))),
          report_(printer_, printerCodes(tb.LaserPrinter), image, tb.TeamName, tb.sv.clock,
                  tb.figures, showRefusal(tb)) {}

    void run() {
        // The three questions are independent: yes to the first and the third prints the batting
        // lines twice.
        report_.start();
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
            report_.printSection(TeamSection::Batting);
        }
        if (ask(screen::Pitching.question)) {
            progress(screen::Pitching.progress);
            report_.printSection(TeamSection::Pitching);
        }
        if (ask(screen::Both)) {
            // The two sections report on rows 14 and 15, so the second line does not overwrite the
            // first.
            report_.printBoth([this](TeamSection s) {
                progress(s == TeamSection::Batting ? screen::BothBatting : screen::BothPitching);
            });
        }
        report_.finish();
        printer_.close();
        // F1 stays armed: pressed later, it stops the printing that is no longer there.
    }

  private:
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

    TeamBase& tb_;
    Console& con_;
    // Must stay declared before report_: members are initialised in this order, and report_ is
    // built on the printer startReport() returns.
    Printer& printer_;
    domain::TeamReport report_;
};

} // namespace

void printPlayerReport(TeamBase& tb, const TeamFileImage& image) {
    PlayerFields f = fieldsOf(image.block(tb.roster.at(tb.SelectedPlayer).blockStart()));
    std::string name = domain::reportName(f[field::First], f[field::Middle], f[field::Last]);
    Printer& printer = startReport(tb, domain::playerReportTitle(tb.TeamName, name));
    // Must follow startReport(), which empties tb.fields.
    tb.fields = f;
    domain::printPlayerReport(printer, printerCodes(tb.LaserPrinter), tb.TeamName, f, tb.figures,
                              showRefusal(tb));
    printer.close();
    // Unlike the team report, this one disarms F1 once the printer is closed.
    tb.sv.keyboard.untrapF1();
}

void printTeamReport(TeamBase& tb, const TeamFileImage& image) {
    TeamReportScreen(tb, image).run();
}

} // namespace il

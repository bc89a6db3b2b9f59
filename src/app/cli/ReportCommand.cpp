/*
 * Prints team reports, or one player's report, from the team files of a league folder. runReport
 * checks the choices, completes changes left half done, settles which teams are wanted, and then
 * has a single ReportRun print them in turn. ReportRun owns the printer and all it is built on, so
 * each team goes through the same sink but in its own open and close, as a print run of its own.
 * For a player, the name typed is looked up in the roster of the team's file and has to fit
 * exactly one entry before anything is sent to the printer.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/printer/MakePrinterSink.h"
#include "backends/printer/PrinterSettings.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/game/FieldText.h"
#include "domain/reports/TeamReports.h"
#include "domain/roster/PlayerFields.h"
#include "domain/roster/Roster.h"
#include "services/Ascii.h"
#include "services/Clock.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/Events.h"
#include "services/Printer.h"
#include "services/PrinterCodes.h"
#include "services/Truth.h"

namespace il {

namespace {

constexpr const char* ReportDescription =
    "Prints the team data base's team or player report.\n"
    "The reports of the team data base (TLX02), printed the same way from the files of any "
    "league folder, a season closed into seasons/NAME too: the team report of TEAM (its "
    "batting lines, its pitching lines, or both on the same pages, the default, each with the "
    "team's totals), or with --player the player report of one of its players, to the "
    "printer INNINGLEDGER_PRINTER names, with a dot-matrix printer's codes unless --printer "
    "laser is given. Without --team, every team of the league is printed, one print run "
    "each. Nothing is written but the print.";

constexpr const char* ReportFooter = "Exit status: 0 on success, 1 on a problem, 2 on bad usage.";

struct ReportLine {
    std::string folder = ".";
    // Empty asks for every team of the league.
    std::string team;
    // Empty asks for the team report; otherwise the text is matched by playersNamed.
    std::string player;
    std::string section = "both";
    std::string printer = "dot-matrix";
};

// Brings typed text and the padded fields of the roster to one form, so that case and padding play
// no part when they are compared.
std::string trimmedUpper(std::string_view text) {
    return toUpperAscii(domain::unpadded(text));
}

// The roster's players that `typed` names: "LAST", "LAST, FIRST", "FIRST LAST" or the
// uniform number, in any case.
std::vector<int> playersNamed(const domain::Roster& roster, const std::string& typed) {
    std::vector<int> found;
    const std::string wanted = trimmedUpper(typed);
    // Roster places are counted from 1 up to and including count(), and the numbers returned are
    // such places, ready for roster.at.
    for (int p = 1; p <= roster.count(); ++p) {
        const RosterEntry& e = roster.at(p);
        const std::string last = trimmedUpper(e.LastName);
        const std::string first = trimmedUpper(e.FirstName);
        // With last name SMITH, first name JOHN and number 12, each of "smith", "Smith, John",
        // "smith,john", "john smith" and "12" fits. The forms are joined in one condition, so an
        // entry that fits in two ways is still found once and does not look like two players.
        if (wanted == last || wanted == last + ", " + first || wanted == last + "," + first ||
            wanted == first + " " + last || wanted == trimmedUpper(e.Number)) {
            found.push_back(p);
        }
    }
    return found;
}

// Holds the printer for the whole command. It keeps references to the LeagueCommand and the
// ReportLine, so both must outlive it; in runReport they do.
class ReportRun {
  public:
    ReportRun(LeagueCommand& league, const ReportLine& line)
        : league_(league), line_(line), sink_(makePrinterSink(env_)),
          printer_(*sink_, events_, clock_),
          codes_(printerCodes(line.printer == "laser" ? True : False)) {
        // The time limit comes from the environment, like the sink. An error thrown while the
        // settings are read leaves the constructor, and runReport answers it with advice on the
        // setting.
        printer_.setTimeout(printerTimeoutSetting(env_));
    }

    // The report of the team `listed` (as the league list holds it); false after a message.
    bool print(const std::string& listed) {
        const TeamFileImage image =
            TeamFileImage::load(league_.files(), teamFileName("", "", listed));
        // Made anew for each call, so figures carried from one batting line to the next never pass
        // from one team's report to another's.
        domain::BattingFigures figures;
        // Called for a batting line whose figures cannot hold, such as 3 hits in 2 at bats. It
        // only reports; the print goes on. It refers to listed, a parameter of this call, so it
        // must not be kept after print returns.
        const domain::FiguresRefused noted = [&](domain::BattingCheck check) {
            league_.complain(std::string("a season batting line of ") + shownTeamName(listed) +
                             (check == domain::BattingCheck::AtBatsBelowHits
                                  ? " has more hits than at bats"
                                  : " has more extra bases than hits") +
                             "; it is printed with the figures before it");
        };
        // The player branch leaves before the printer is opened, so a name that fits nobody starts
        // no print run.
        if (!line_.player.empty()) {
            return printPlayer(image, listed, figures, noted);
        }
        printer_.open("LPT1:", domain::teamReportTitle(listed));
        domain::TeamReport report(printer_, codes_, image, listed, clock_, figures, noted);
        report.start();
        if (line_.section == "batting") {
            report.printSection(domain::TeamSection::Batting);
        } else if (line_.section == "pitching") {
            report.printSection(domain::TeamSection::Pitching);
        } else {
            // The last branch takes anything that is not "batting" or "pitching"; runReport has
            // already limited the section to the three known words, so this can only be "both".
            report.printBoth([](domain::TeamSection) {});
        }
        report.finish();
        printer_.close();
        // Said after close, so the message does not come out for a print that failed on the way.
        told("the team report of " + shownTeamName(listed));
        return true;
    }

  private:
    bool printPlayer(const TeamFileImage& image, const std::string& listed,
                     domain::BattingFigures& figures, const domain::FiguresRefused& noted) {
        domain::Roster roster;
        roster.load(image.roster());
        const std::vector<int> found = playersNamed(roster, line_.player);
        // Two players called SMITH are as much a refusal as none: the report is of one player, and
        // the message asks for the full name or the number to tell them apart.
        if (found.size() != 1) {
            league_.complain(std::string(found.empty() ? "no player" : "more than one player") +
                             " of " + shownTeamName(listed) + " is named '" + line_.player +
                             "': give the last name, \"LAST, FIRST\" or the number");
            return false;
        }
        // The roster entry gives only where the player's block starts; the figures are read from
        // that block of the same image the roster was loaded from.
        const domain::PlayerFields f =
            domain::fieldsOf(image.block(roster.at(found.front()).blockStart()));
        const std::string name = domain::reportName(
            f[domain::field::First], f[domain::field::Middle], f[domain::field::Last]);
        printer_.open("LPT1:", domain::playerReportTitle(listed, name));
        domain::printPlayerReport(printer_, codes_, listed, f, figures, noted);
        printer_.close();
        told("the player report of " + cp437::displayText(trimmedUpper(name)));
        return true;
    }

    void told(const std::string& what) {
        // The destination may be empty; the message then leaves out the "to ..." part.
        const std::string where = printer_.destination();
        std::printf("Printed %s%s.\n", what.c_str(), where.empty() ? "" : (" to " + where).c_str());
    }

    LeagueCommand& league_;
    const ReportLine& line_;
    // The order of these members matters, as they are built from top to bottom: the sink needs
    // env_, and the printer needs the sink, events_ and clock_. They are destroyed the other way
    // round, so the printer goes while its sink still exists.
    ProcessEnvironment env_;
    Events events_;
    SystemClock clock_;
    std::unique_ptr<PrinterSink> sink_;
    Printer printer_;
    PrinterCodes codes_;
};

int runReport(const ReportLine& line) {
    LeagueCommand league("print-report", line.folder);
    // Checked before any file is read. The second choice is not looked at when the first is wrong,
    // so one run names one bad choice.
    if (!league.takesChoice("--section", line.section, {"batting", "pitching", "both"}) ||
        !league.takesChoice("--printer", line.printer, {"dot-matrix", "laser"})) {
        return 2;
    }
    if (!line.player.empty() && line.team.empty()) {
        league.complain("--player needs --team, the team the player is on "
                        "(try inningledger print-report --help)");
        return 2;
    }
    try {
        // Comes before the teams are looked up and their files loaded, so that the reports are
        // printed from files with no change left half made.
        league.finishLeftChanges();
        std::vector<std::string> teams;
        if (!line.team.empty()) {
            std::optional<std::string> found = league.findTeam(line.team);
            if (!found) {
                return 1;
            }
            teams.push_back(*found);
        } else if (std::optional<std::vector<std::string>> all = league.leagueTeams()) {
            teams = *all;
        } else {
            return 1;
        }
        // Built inside a try of its own, so that an error in the printer's settings gets the
        // advice to correct them, while errors met during printing reach the outer catch without
        // it.
        std::unique_ptr<ReportRun> run;
        try {
            run = std::make_unique<ReportRun>(league, line);
        } catch (const RuntimeError& e) {
            return league.fail(e, "correct the setting (see the manual page) and print again");
        }
        for (const std::string& team : teams) {
            // The first team that fails ends the command. Teams before it are already printed and
            // stay so.
            if (!run->print(team)) {
                return 1;
            }
        }
        return 0;
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
}

} // namespace

void addReportCommand(CommandSet& commands) {
    // Held by the callback too, since parsing fills it only after this function has returned.
    auto line = std::make_shared<ReportLine>();
    CLI::App& command = commands.add("print-report", ReportDescription, ReportFooter,
                                     [line] { return runReport(*line); });
    CommandSet::addFolderOption(command, line->folder);
    command.add_option("--team", line->team, "the team, as the league team list names it")
        ->type_name("TEAM");
    command
        .add_option("--player", line->player,
                    "a player of the team: his last name, \"LAST, FIRST\" or his number")
        ->type_name("NAME");
    command.add_option("-s,--section", line->section, "batting, pitching or both (the default)")
        ->type_name("SECTION");
    command.add_option("-p,--printer", line->printer, "dot-matrix (the default) or laser")
        ->type_name("KIND");
}

} // namespace il

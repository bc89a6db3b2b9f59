#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "domain/roster/PlayerFields.h"
#include "domain/stats/PlayerFigures.h"
#include "services/PrinterCodes.h"

namespace il {
class Clock;
class Printer;
class TeamFileImage;
} // namespace il

namespace il::domain {

// The team data base's reports: the player report (one player's whole record on one page) and
// the team report (the batting lines, the pitching lines, or both on the same pages, each with
// the team's totals). Each prints to a printer its caller has opened, and leaves it open.

// Told of a season batting line whose figures cannot be computed (at bats below hits, extra
// bases above hits): the line is printed with the figures computed before it.
using FiguresRefused = std::function<void(BattingCheck)>;

// What the print runs are named by: the report, the team (and the player).
std::string playerReportTitle(std::string_view teamName, std::string_view playerName);
std::string teamReportTitle(std::string_view teamName);

// The names as the reports print them: FirstName + MiddleName + LastName, each cut after
// its first blank; and LastName, ", ", FirstName and MiddleName (LastName alone without a
// first name), filled to 30 characters when shorter than 29.
std::string reportName(const std::string& first, const std::string& middle,
                       const std::string& last);
std::string teamReportName(const std::string& first, const std::string& middle,
                           const std::string& last);

// The player report of `fields` (one player's record), of team `teamName`. `figures` holds
// the batting figures last computed and is left with the player's.
void printPlayerReport(Printer& printer, const PrinterCodes& codes, std::string_view teamName,
                       PlayerFields fields, BattingFigures& figures, const FiguresRefused& refused);

enum class TeamSection { Batting, Pitching };

// The team report of the roster of `image`, one section at a time, so that the caller can
// ask for each: start, then any of the sections alone or both on the same pages, then finish.
// Every section's heading carries the clock's date as it prints.
class TeamReport {
  public:
    TeamReport(Printer& printer, PrinterCodes codes, const TeamFileImage& image,
               std::string teamName, const Clock& clock, BattingFigures& figures,
               FiguresRefused refused);

    // Sets the report's width.
    void start();
    // One section on pages of its own.
    void printSection(TeamSection section);
    // The batting and the pitching section under one heading each on the same pages;
    // `starting` is told of each section before it prints.
    void printBoth(const std::function<void(TeamSection)>& starting);
    // The codes that end the report, whatever the printer kind.
    void finish();

  private:
    void section(TeamSection section);
    void battingLine(PlayerFields& fields);
    void pitchingLine(const PlayerFields& fields);
    void battingTotals();
    void pitchingTotals();
    std::string lineStart(const PlayerFields& fields) const;
    void fieldItems(const PlayerFields& fields, int first, int last);
    std::string totalsLabel() const;
    void count(long value);
    void rule(int width);

    Printer& printer_;
    PrinterCodes codes_;
    const TeamFileImage& image_;
    std::string teamName_;
    const Clock& clock_;
    BattingFigures& figures_;
    FiguresRefused refused_;
    bool singleHeading_ = false;
    TeamTotals totals_;
};

} // namespace il::domain

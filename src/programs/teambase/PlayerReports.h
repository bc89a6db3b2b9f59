#pragma once

#include <string>

namespace il {

struct TeamBase;
class TeamFileImage;

// The player report: one page with the whole record of tb.SelectedPlayer.
void printPlayerReport(TeamBase& tb, const TeamFileImage& image);

// The team report: the batting lines, the pitching lines, or both on the same pages, each
// with the team's totals; the user picks them on its screen.
void printTeamReport(TeamBase& tb, const TeamFileImage& image);

// The names as the reports print them: FirstName + MiddleName + LastName, each cut after
// its first blank; and LastName, ", ", FirstName and MiddleName (LastName alone without a
// first name), filled to 30 characters when shorter than 29.
std::string reportName(const std::string& first, const std::string& middle,
                       const std::string& last);
std::string teamReportName(const std::string& first, const std::string& middle,
                           const std::string& last);

} // namespace il

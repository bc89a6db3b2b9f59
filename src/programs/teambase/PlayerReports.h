#pragma once

namespace il {

struct TeamBase;
class TeamFileImage;

// The player report: one page with the whole record of tb.SelectedPlayer.
void printPlayerReport(TeamBase& tb, const TeamFileImage& image);

// The team report: the batting lines, the pitching lines, or both on the same pages, each
// with the team's totals; the user picks them on its screen. The reports themselves are the
// domain's (domain/reports/TeamReports.h).
void printTeamReport(TeamBase& tb, const TeamFileImage& image);

} // namespace il

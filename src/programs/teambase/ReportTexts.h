#pragma once

#include <string_view>

#include "common/ScreenText.h"

// The team report's screen (the reports' own texts are the domain's, domain/reports/TeamReports.h).
namespace il::reporttexts {

// The team report's screen.
namespace screen {
inline constexpr ScreenText Title{1, 17, " PRINTING THE TEAM BATTING / PITCHING REPORT "};
inline constexpr ScreenText ReportFor{3, 26, "Report for => "};
// A question and the line shown while its section prints, placed one row below it.
struct Question {
    ScreenText question;
    ScreenText progress;
};
inline constexpr Question Batting{{5, 10, "Print the Batter Year to Date Statistics? "},
                                  {6, 15, "Printing ==> Batter Year to Date Statistics"}};
inline constexpr Question Pitching{{11, 10, "Print the Pitchers Statistics? "},
                                   {12, 15, "Printing ==> Pitcher Statistics"}};
// Not a Question, because a yes here is followed by two progress lines, one for each section.
inline constexpr ScreenText Both{13, 10, "Print the Batter and Pitchers Statistics? "};
inline constexpr ScreenText BothBatting{14, 15, "Printing ==> Batter Year to Date Statistics"};
inline constexpr ScreenText BothPitching{15, 15, "Printing ==> Pitcher Statistics"};
} // namespace screen

} // namespace il::reporttexts

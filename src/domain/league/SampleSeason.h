#pragma once

#include <string>
#include <vector>

namespace il {
class Files;
} // namespace il

namespace il::domain {

// A few weeks of the sample league played from an empty season: every team file's season
// counts (splits included) set to zero, then games between its teams simulated plate
// appearance by plate appearance and added to both teams' files through the season update
// itself, each with its journal line. The same every time (a fixed seed and fixed dates).
//
// Every game adds up: the batters' runs and hits are the line score's, the pitchers' innings
// are the outs the other side made, each game has a winning pitcher on one team and a losing
// one on the other, and both teams' journals hold the same score.
struct SampleSeasonPlan {
    int gameDays = 24; // two games a day between five teams, one team resting
    std::string firstDay = "2026-04-04";
};

// The team file's season counts, the splits' too, back to zero, as the sample season begins
// (the season update keeps no RBI text in the roster entry nor an average in the season line).
void emptySeason(Files& files, const std::string& teamFileName);

// Plays the season on the league of `teamNames` (their files must be in the data folder of
// `files`); returns the number of games played.
int playSampleSeason(Files& files, const std::vector<std::string>& teamNames,
                     const SampleSeasonPlan& plan = {});

} // namespace il::domain

#pragma once

#include <string>
#include <vector>

namespace il::test {

class Harness;

// Leagues in the harness's data folder, saved as the league list "tlx01.dat". Each returns the
// names as the list holds them: sorted and blank-padded to 14 characters.

// The list alone, with no team files.
std::vector<std::string> saveLeagueList(Harness& h, const std::vector<std::string>& names);

// The list and, for each team, a team file of three players named after its first 8
// characters.
std::vector<std::string> saveLeague(Harness& h, const std::vector<std::string>& names);

// The season tests' league: OWLS (OWEN) and TIGERS (ADAMS, BAKER, COLE, numbers 1 to 3),
// every season figure blank. Returns TIGERS's team file name.
std::string saveTigersAndOwls(Harness& h);

// A league of n teams, "CLUB01" upwards, each with its team file.
std::vector<std::string> saveNumberedLeague(Harness& h, int n);

} // namespace il::test

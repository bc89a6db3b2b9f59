#pragma once

#include <string_view>

#include "domain/league/GamesFile.h"

namespace il::domain {

// The public box-score records' own form of a season, read into the sides of its games:
//
//   `playing` (playing-YYYY.csv): one row per player per game, game.key, game.date,
//     team.alignment (1 at home), team.key, opponent.key, person.key, and his lines: B_G
//     B_AB B_R B_H B_2B B_3B B_HR B_RBI B_BB B_HP (HBP) B_SO B_SB B_CS B_SH B_SF B_GW (GWB);
//     P_G P_GS P_CG P_SHO P_W P_L P_SV P_OUT (outs, made innings: 20 is 6.2) P_H P_R P_ER
//     P_BB P_HP (HB) P_SO P_WP P_BK; F_<pos>_PO, F_<pos>_A and F_<pos>_E summed over the
//     positions, and the position he played most (F_<pos>_OUT, then F_<pos>_G) as his
//     position code for a player added to a roster;
//   `teams` (teams-YYYY.csv): one row per team per game, with the line score's totals: B_R
//     (runs), B_H (hits), F_E (errors), B_LOB (left on base), P_R (the opponent's runs),
//     R_W / R_L / R_T (the result) and P_OUT (the outs its pitchers made: the game's innings
//     are the most outs of either side, in whole innings);
//   `people` (People.csv): retroID, nameFirst, nameLast;
//   `teamNames` (optional; team,name): the league's name of a team key; the key itself
//     otherwise.
//
// A blank is a figure the records do not know, taken as 0, and so is a negative total of the
// team file. The records give no runs by inning: every side is marked inningsUnknown, its line
// score's totals those of the team file. Problems come by the playing file's row (a team
// file's row or a name's problem by that file's name and row).
GamesFile readDayByDay(std::string_view playing, std::string_view teams, std::string_view people,
                       std::string_view teamNames = {});

} // namespace il::domain

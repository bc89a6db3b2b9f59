#pragma once

namespace il {
class Files;
class Printer;
struct GameState;
struct PrinterCodes;
} // namespace il

namespace il::domain {

// The game statistics report: the score, the line score of all five rows, the batting summary
// with every batter's season average, the pitching summary, the team totals, the game-winning
// RBI, the umpires and the official scorers. Opens the printer for one run and the team file
// (names and season batting totals), and closes both. The game's lines follow their players
// onto the roster read (report::followTeamRoster).
void printGameReport(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game);
// The same for a game whose records kept no runs by inning (`inningsUnknown`): the line
// score's totals alone.
void printGameReport(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game,
                     bool inningsUnknown);

} // namespace il::domain

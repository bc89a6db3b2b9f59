#pragma once

namespace il {
class Files;
class Printer;
struct GameState;
struct PrinterCodes;
} // namespace il

namespace il::domain {

// The short box score of the game: the batting lines and totals, the line score by inning,
// the game-winning RBI and the pitchers' lines with their decisions and season records. Opens
// the printer for one run and the team file (names, pitchers' season records), and closes
// both. The game's lines follow their players onto the roster read
// (report::followTeamRoster).
void printShortBoxScore(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game);
// The same for a game whose records kept no runs by inning (`inningsUnknown`): the line
// score's totals alone.
void printShortBoxScore(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game,
                        bool inningsUnknown);

} // namespace il::domain

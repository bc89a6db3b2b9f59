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

} // namespace il::domain

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/journal/GameJournal.h"

namespace il::domain {

// A file of box scores: one row per player per game, as `inningledger export-games` writes
// it and `inningledger import-games` reads it (CSV, UTF-8, a header row naming the columns,
// in any order; a column left out is 0 or blank):
//
//   the game:    game (what tells two games of one day apart: any text; rows of the same
//                game and team are one side of it), date (YYYY-MM-DD), team, opponent,
//                home (1 at home, 0 away), innings (1 to 40), standard (the innings of a
//                standard game, 1 to 9; 9 when left out), time (day or night), surface
//                (grass or turf), result (won, lost or tied; from the runs when left out),
//                umpire1 ... umpire6, scorer1, scorer2, and the line score by inning:
//                runs.N, hits.N, errors.N, lob.N and opp.N (the opponent's runs), N from 1,
//                and the rows' totals runs.total ... opp.total (the sum of the innings when
//                left out; a total that differs from them is refused); a side with totals
//                and no inning given is a game whose runs by inning are unknown
//                (JournalGame::inningsUnknown); every row of a side gives the same game, or
//                the side is refused;
//   the player:  last, first, number, position (the code 0 to 9, for a player the import
//                adds to the roster);
//   batting:     G AB R H 2B 3B HR RBI BB HBP SO SB CS SH SF GWB, fielding A PO E;
//   pitching:    P.G P.GS P.CG P.SHO P.W P.L P.SV P.IP P.H P.R P.ER P.BB P.HB P.SO P.WP
//                P.BK, P.IP in the innings notation (6.2: six innings and two outs).
//
// The names of the export tables are kept where they mean the same; the pitching columns
// carry "P." since a row holds both lines. Texts are UTF-8 and come into the team files'
// code page as the roster import takes them.
struct GameSide {
    std::string key;       // the game column
    std::string team;      // as the file names it (UTF-8)
    JournalGame game;      // the date, the opponent (in the code page), the options, the line
                           // score and totals, umpires, scorers; the players' lines with their
                           // names and numbers as the file gives them (in the code page, trimmed)
    std::vector<int> rows; // the file's line of each player's row, in the order of `lines`
    std::vector<std::string> positions; // the position column of each player's row
};

struct GamesFileProblem {
    int row = 0; // the file's line, 0 for the file as a whole
    std::string what;
};

struct GamesFile {
    std::vector<GameSide> sides; // in the order of their first rows
    // Every problem of the file by row. A side with a problem of its own is left out of
    // `sides` and named in `refused` by its game and team; a problem of the whole file
    // (row 0) refuses every side.
    std::vector<GamesFileProblem> problems;
    std::vector<std::string> refused;
};

// The sides of the games that `text` holds. Never throws for what the file holds.
GamesFile readGamesCsv(std::string_view text);

// One side of a game as a file of games writes it: `team` as the league list holds it (in
// the code page), its game's key and journal line.
struct SideToWrite {
    std::string team;
    std::string key;
    const JournalGame* game = nullptr;
    std::vector<std::string> positions{}; // each line's player's position code, or blank
};

// The file that readGamesCsv reads back as the same sides: the header, then a row per
// player of each side (a side without players gets one row without a name, for its line
// score), CR LF, every text in UTF-8 and protected as the export tables protect a cell a
// spreadsheet would take for a formula. The line score has as many innings as the longest
// game.
std::string gamesCsv(const std::vector<SideToWrite>& sides);

} // namespace il::domain

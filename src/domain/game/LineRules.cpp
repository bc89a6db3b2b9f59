/*
 * Checks the lines of a game and answers with one text for each problem found, an empty list
 * meaning none. Two functions look at a single player's batting or pitching line, one at sums over
 * all players of the game, and one at the innings and rows of the line score. They share no state
 * and change nothing they are given, so a caller may run them in any order and join the results.
 */
#include "domain/game/LineRules.h"

#include "domain/game/GameColumns.h"

namespace il::domain {

namespace {

// A limit of 1 is worded apart: GS with 2 gives "GS 2: 0 or 1 in one game", AB with 120 gives "AB
// 120: 0 to 99 in one game".
std::string tooMuch(const char* heading, int value, int most) {
    return std::string(heading) + " " + std::to_string(value) + ": " +
           (most == 1 ? "0 or 1" : "0 to " + std::to_string(most)) + " in one game";
}

} // namespace

std::vector<std::string> batterLineProblems(const BattingLine& line) {
    std::vector<std::string> problems;
    for (BatterColumn c : AllBatterColumns) {
        // One player can have a game played and a game-winning RBI only once in a game; the other
        // columns go up to 99.
        const int most = c == BatterColumn::G || c == BatterColumn::GWB ? 1 : 99;
        const int value = at(line, c);
        if (value < 0 || value > most) {
            problems.push_back(tooMuch(headingOf(c), value, most));
        }
    }
    const int atBats = at(line, BatterColumn::AB);
    const int hits = at(line, BatterColumn::H);
    const int doubles = at(line, BatterColumn::Doubles);
    const int triples = at(line, BatterColumn::Triples);
    const int homers = at(line, BatterColumn::HR);
    // The screens act on the first rule broken; a whole line is told every one.
    if (atBats < hits) {
        problems.emplace_back("HITS LARGER THAN AT BATS");
    }
    // Only one of the two texts is given, as a single kind above the hits puts the sum above them
    // too when no count is negative. H 2 with 2B 3 gives the first. H 3 with 2B 2 and HR 2 passes
    // each single test, but the sum of 4 gives the second. Despite the wording of the first text,
    // nothing is reset here.
    if (hits < doubles || hits < triples || hits < homers) {
        problems.emplace_back("AB, H, 2B, 3B & HR RESET TO 0");
    } else if (doubles + triples + homers > hits) {
        problems.emplace_back("2B, 3B, HR LARGER THAN HITS");
    }
    return problems;
}

std::vector<std::string> pitcherLineProblems(const PitchingLine& line, Innings innings) {
    std::vector<std::string> problems;
    for (PitcherColumn c : AllPitcherColumns) {
        if (c == PitcherColumn::IP) {
            continue; // the innings are held apart (PitcherInnings)
        }
        // Depends on the order of the enum: G to S, columns 1 to 7, are limited to 1. A column
        // inserted before S would get that limit too.
        const int most = index(c) <= index(PitcherColumn::S) ? 1 : 99;
        const int value = at(line, c);
        if (value < 0 || value > most) {
            problems.push_back(tooMuch(headingOf(c), value, most));
        }
    }
    // A third out completes an inning, so outs stop at 2: five innings and two outs are 5.2, and
    // one more out makes 6.0.
    if (innings.whole < 0 || innings.whole > 99 || innings.outs < 0 || innings.outs > 2) {
        problems.push_back("IP " + std::to_string(innings.whole) + "." +
                           std::to_string(innings.outs) +
                           ": whole innings 0 to 99 and a point with the outs, 0, 1 or 2");
    }
    if (at(line, PitcherColumn::R) < at(line, PitcherColumn::ER)) {
        problems.emplace_back("EARNED RUNS LARGER THAN RUNS");
    }
    // Compared with exactly 1, so that a value such as 2, already reported above, does not bring a
    // second text here. A line with all three set gets all three texts below.
    const bool win = at(line, PitcherColumn::W) == 1;
    const bool loss = at(line, PitcherColumn::L) == 1;
    const bool save = at(line, PitcherColumn::S) == 1;
    if (win && loss) {
        problems.emplace_back("NUMBER OR WINS EQUALS LOSSES");
    }
    if (win && save) {
        problems.emplace_back("NUMBER OR WINS EQUALS SAVES");
    }
    if (loss && save) {
        problems.emplace_back("NUMBER OR LOSSES EQUALS SAVES");
    }
    return problems;
}

std::vector<std::string> gameLineProblems(const std::vector<BattingLine>& batting,
                                          const std::vector<PitchingLine>& pitching) {
    std::vector<std::string> problems;
    int winningRbi = 0;
    for (const BattingLine& line : batting) {
        // Adds the counts and not the players, so one line holding 2 is caught as well as two
        // lines holding 1.
        winningRbi += at(line, BatterColumn::GWB);
    }
    if (winningRbi > 1) {
        problems.emplace_back("ONLY 1 GAME WINNING RBI PER GAME");
    }
    // G is left out because several pitchers may appear in a game; GS, CG, SHO, W, L and S are
    // checked.
    for (PitcherColumn c : columnsFrom(PitcherColumn::GS, PitcherColumn::S)) {
        int pitchers = 0;
        for (const PitchingLine& line : pitching) {
            // The sum is the number of pitchers as long as each line holds 0 or 1, which
            // pitcherLineProblems checks. A sum of 0 passes.
            pitchers += at(line, c);
        }
        if (pitchers > 1) {
            problems.push_back(std::string(headingOf(c)) + " for " + std::to_string(pitchers) +
                               " pitchers: one at most in a game");
        }
    }
    return problems;
}

std::vector<std::string>
lineScoreProblems(int innings, int standardInnings,
                  const std::array<std::vector<int>, GameState::LineRows + 1>& rows) {
    std::vector<std::string> problems;
    // The 40 in the text is written out, so it has to be changed together with GameState::Innings.
    // A bad number does not end the checks; the rows are still measured against it.
    if (innings < 1 || innings > GameState::Innings) {
        problems.push_back("innings " + std::to_string(innings) +
                           ": MAXIMUM OF 40 INNINGS, and 1 at least");
    }
    if (standardInnings < 1 || standardInnings > 9) {
        problems.push_back("a standard game of " + std::to_string(standardInnings) +
                           " innings: 1 to 9");
    }
    for (LineRow row : AllLineRows) {
        // Rows are numbered from 1 like LineRow, so rows[0] is never read.
        const std::vector<int>& cells = rows[index(row)];
        // A shorter row passes: 8 cells in a game of 9 innings are accepted, 10 are reported. The
        // cast keeps the comparison signed, as a negative `innings` would otherwise turn into a
        // huge limit.
        if (static_cast<int>(cells.size()) > innings) {
            problems.push_back(std::string(headingOf(row)) +
                               " row: " + std::to_string(cells.size()) + " innings in a game of " +
                               std::to_string(innings));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] < 0 || cells[i] > 99) {
                problems.push_back(std::string(headingOf(row)) + " row, inning " +
                                   std::to_string(i + 1) + ": " + std::to_string(cells[i]) +
                                   " (0 to 99)");
            }
        }
    }
    return problems;
}

} // namespace il::domain

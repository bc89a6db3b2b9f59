#pragma once

#include <string>
#include <vector>

#include "site/League.h"

namespace il::site {

// What the game page's heading, the results page and the game logs tell of a game: its score,
// its decisions with the pitchers' records after it, and its proof.

// The runs of the visitors and of the home side: each side's own Runs row, or the other side's
// Opp. Runs row for a team from outside the league (no `side` of its own).
int sideRuns(const TeamGame* side, const TeamGame* other);
int visitorRuns(const SiteGame& game);
int homeRuns(const SiteGame& game);

// Either side of the game, the home side first when the league has it.
const TeamGame& anySide(const SiteGame& game);

// "LAKEVIEW 4, BAYPORT 3" from the visitors' and the home side's runs: the side with more runs
// first; in a tie the home side first when `homeFirstInTie`, else the visitors.
std::string winnerFirst(const SiteGame& game, int visitor, int home, bool homeFirstInTie);

// "LAKEVIEW 4, BAYPORT 3", the winner first (the visitors first in a tie), with "(12 inn.)"
// when the game's innings are not its standard ones.
std::string scoreHeading(const SiteGame& game);

// "12 inn." for a game of other than its standard innings, else empty.
std::string inningsNote(const domain::JournalGame& game);

// A pitcher's decision in a game, with his record in the journal's games up to and including
// it (by date, then as they were added).
struct Decision {
    const SiteTeam* team = nullptr;
    const SitePlayer* player = nullptr;
    char kind = 'W'; // 'W', 'L' or 'S'
    int wins = 0;
    int losses = 0;
    int saves = 0;
    bool recordKnown = false; // not when the team's season began before its journal
    // "3-1" after a win or a loss, the saves ("4") after a save; empty when not known.
    std::string record() const;
    // "Ann Smith (3-1)", "Carl Ode (4)", or the name alone.
    std::string shown() const;
};

// The decisions of one side: its win, loss and save, in that order.
std::vector<Decision> sideDecisions(const SiteTeam& team, const TeamGame& side);
// Both sides' decisions, the win first, then the loss, then the save.
std::vector<Decision> gameDecisions(const SiteGame& game);

// The game's proof: each side's line alone, and the two sides against each other where the
// league has both (domain::proveSide, proveSides).
std::vector<GameQuestion> gameQuestions(const SiteGame& game);

// The team's games in the order they were played: by date, then as they were added.
std::vector<const TeamGame*> gamesByDate(const SiteTeam& team);

} // namespace il::site

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il {
class Files;
} // namespace il

namespace il::domain {

struct JournalGame;

// The proof of a game: the figures of one journal line agree with each other, and with the
// other side's line where both teams of the league entered the game. A question is what does
// not agree; the proof reports it and never changes a file (a line the grids took is kept as
// it was typed, and a real box score may hold a slip of its own scorer).
struct ProofQuestion {
    std::string rule;    // the rule's name, as ProofRules lists them ("runs row", ...)
    std::string figures; // what disagrees, the players named in the team file's code page
    friend bool operator==(const ProofQuestion&, const ProofQuestion&) = default;
};

// Every rule by its name and what it asks, in the order the questions come.
struct ProofRule {
    const char* name;
    const char* asks;
};
extern const std::vector<ProofRule> ProofRules;

// The questions of one side's line alone: the line score's rows against the players' lines
// and against their own totals, the putouts against the innings pitched (when putouts were
// kept), each batter's and pitcher's figures, the team's RBI, the result and the decisions.
std::vector<ProofQuestion> proveSide(const JournalGame& side);

// The questions between two sides of one game (`side` and `other`, the other team's line):
// each side's pitching against the other's batting, the opponent's runs by inning against the
// other's runs, the game's innings, the plate appearances of each side against its runs, its
// runners left on base and the other side's putouts, and the decisions across the two.
std::vector<ProofQuestion> proveSides(const JournalGame& side, const JournalGame& other);

// Whether `other` (a game of the team `otherTeam`) may be the other side of `side` (a game of
// `team`): the same date, each naming the other as its opponent (letter case and the blanks
// that pad a name aside), one at home and one away. The figures are not looked at, so that
// a side entered wrongly is still paired and its questions asked.
bool mayBeOtherSide(std::string_view team, const JournalGame& side, std::string_view otherTeam,
                    const JournalGame& other);

// One game of a league's journals with its questions.
struct GameProof {
    std::string team; // as the league list holds it
    int number = 0;   // the game's number in the team's journal, as `inningledger games` lists
    std::string date;
    std::string opponent;
    bool home = false;
    // The other side, when it is a team of the league that entered the game.
    std::string otherTeam;
    int otherNumber = 0;
    std::vector<ProofQuestion> questions;
};

// The proof of every game in the season of each team of the league list (or of `onlyTeam`,
// as the list holds it, when given), in list and journal order. The questions between two
// sides are asked of both at once (proveSides looks both ways), so over the whole league
// they come with the side whose team comes first in the list, and the other side's proof
// names it. RuntimeError as the files raise it.
std::vector<GameProof> proveLeague(Files& files, const std::string& onlyTeam = "");

} // namespace il::domain

#pragma once

#include <string>
#include <vector>

#include "services/Errors.h"

namespace il {
struct GameState;
struct RosterEntry;
} // namespace il

namespace il::domain {

// The roster a game's lines were typed against. A slot's lines belong to the player the game
// state names there: RosterNames (the name the game programs list him by) and RosterNumbers
// (his uniform number). Every program that reads the team file's roster during a game (the
// entry programs, the reports, the season update) first makes the lines follow their players
// onto it, so that a roster changed meanwhile (a player added, removed, renamed or the list
// re-sorted, by this copy of the system or another one) never hands a line to someone else.

// Moves each slot's batting line, pitching line and innings to the slot of `roster` where the
// same player (same name and number) stands; a player of `roster` new to the game gets empty
// lines. Players with the same name and number are paired in their order when the game and
// `roster` hold as many of them; otherwise none of them can be told apart. RosterNames,
// RosterNumbers and RosterCount then describe `roster` (at most 80 players), followed by the
// game's players with anything in their lines that `roster` does not hold or cannot tell
// apart: they keep their lines and names, so that nothing typed is lost and the game can be
// mended (the player put back, or his line cleared). Players without lines who are gone are
// let go.
//
// A game whose roster was never recorded (no name in RosterNames) takes `roster` as it stands,
// its lines staying in their slots.
//
// Returns the players kept after the roster, named as "C.BELLAMY #12". When they do not fit
// into the 80 slots beside the roster's players, RuntimeError 63 with the game unchanged.
std::vector<std::string> followRoster(GameState& game, const std::vector<RosterEntry>& roster);

// The game-winning RBI's name as the batter entry records it for a player listed as
// `initial` ("J." or two blanks) and `lastName` (17 characters): the last name cut after the
// first blank of its first pair of blanks ("J.SMITH "), or whole when it has none.
std::string gameWinningRbiName(const std::string& initial, const std::string& lastName);

// The season update refused because the game holds lines of players the team file's roster
// does not (followRoster kept them after the roster): their lines would go to no one, or to
// someone else. Nothing has been written and the game is as it was, so that it can be mended
// and added then.
class PlayersNotOnRoster : public RuntimeError {
  public:
    explicit PlayersNotOnRoster(std::vector<std::string> players);
    // As followRoster names them: "C.BELLAMY #12".
    const std::vector<std::string>& players() const { return players_; }

  private:
    std::vector<std::string> players_;
};

} // namespace il::domain

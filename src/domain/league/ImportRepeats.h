#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/journal/GameJournal.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// The games of an import for one team that its journal may hold already: by date
// (YYYY-MM-DD), the opponents of that day (in the team files' code page).
using GamesByDate = std::map<std::string, std::set<std::string>>;

// The games of the team's journal that an import of `games` must compare its games with, so
// as not to add one twice: liveJournal, or none when the journal cannot hold a game of the same
// date and opponent as one of them. The journal is then not parsed, so that an import of the
// season's next games costs the same whatever the journal holds already.
//
// A game's date and opponent, its own or those a correction gives it (a correction gives all
// of a game's details), are strings of one line of the journal's text, which the journal
// writes as they stand ("2026-05-02", "RIVERTON"): a journal no line of which holds both of
// one of `games`, that spells no character as \uXXXX (which could hide one) and names no other
// team (whose journal liveJournal refuses) holds none of them.
std::vector<JournalGame> possibleRepeats(Files& files, std::string_view teamFileName,
                                         const GamesByDate& games);

// The test on the journal's text, for `team` (the base of its team file, in UTF-8) and the
// games `games` with their opponents in UTF-8: false only when it cannot hold one of them, nor
// a line of another team.
bool mayHoldGamesOn(std::string_view journal, const GamesByDate& games, std::string_view team);

} // namespace il::domain

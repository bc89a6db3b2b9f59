#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/journal/GameJournal.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

// The games of the team's journal that an import of games dated one of `dates` (YYYY-MM-DD)
// must compare its games with, so as not to add one twice: liveJournal, or none when the
// journal cannot hold a game of those dates. The journal is then not parsed, so that an
// import of the season's next games costs the same whatever the journal holds already.
//
// A game's date, its own or one a correction gives it, is a string of the journal's text,
// which the journal writes as it stands ("2026-05-02"): a journal whose text holds none of
// `dates` as a string, spells no character as \uXXXX (which could hide one) and names no
// other team (whose journal liveJournal refuses) holds no such game.
std::vector<JournalGame> possibleRepeats(Files& files, std::string_view teamFileName,
                                         const std::set<std::string>& dates);

// The test on the journal's text, for `team` (the base of its team file, in UTF-8): false only
// when it cannot hold a game of `dates`, nor a line of another team.
bool mayHoldGamesOn(std::string_view journal, const std::set<std::string>& dates,
                    std::string_view team);

} // namespace il::domain

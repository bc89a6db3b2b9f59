#include "domain/league/GamesExport.h"

#include <map>

#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/game/FieldText.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/GamesFile.h"
#include "domain/season/SeasonJournal.h"
#include "services/Ascii.h"
#include "services/CodePage437.h"
#include "services/Files.h"

namespace il::domain {

namespace {

// What the two sides of one game share, each side working it out from its own journal: the
// date, the visitors and the home team ("2026-05-02 RIVERTON at BAYPORT"), and the game's
// number among that day's games between the two when there is more than one (" 2").
std::string gameKey(const std::string& team, const JournalGame& g,
                    std::map<std::string, int>& ofTheDay) {
    const std::string us = toUpperAscii(cp437::toUtf8(unpadded(team)));
    const std::string them = toUpperAscii(cp437::toUtf8(unpadded(g.opponent)));
    const bool home = g.homeOrVisitor == 1;
    std::string key = g.date + " " + (home ? them : us) + " at " + (home ? us : them);
    const int n = ++ofTheDay[key];
    return n == 1 ? key : key + " " + std::to_string(n);
}

} // namespace

std::string exportGames(Files& files, const std::vector<std::string>& teams) {
    std::vector<std::vector<JournalGame>> journals;
    journals.reserve(teams.size());
    std::vector<SideToWrite> sides;
    for (const std::string& team : teams) {
        const std::string fileName = teamFileName("", "", team);
        const std::vector<RosterEntry> roster = TeamFileImage::load(files, fileName).roster();
        journals.push_back(liveJournal(files, fileName));
        std::map<std::string, int> ofTheDay; // the games of one day against one opponent
        for (const JournalGame& g : journals.back()) {
            if (g.removed) {
                continue;
            }
            SideToWrite side{team, gameKey(team, g, ofTheDay), &g};
            for (const JournalLine& line : g.lines) {
                std::string position;
                for (const RosterEntry& e : roster) {
                    if (unpadded(e.LastName) == unpadded(line.lastName) &&
                        unpadded(e.FirstName) == unpadded(line.firstName) &&
                        unpadded(e.Number) == unpadded(line.number)) {
                        position = unpadded(e.PositionCode);
                    }
                }
                side.positions.push_back(position);
            }
            sides.push_back(std::move(side));
        }
    }
    return gamesCsv(sides);
}

} // namespace il::domain

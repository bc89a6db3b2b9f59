#include "domain/league/GamesExport.h"

#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/game/FieldText.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/GamesFile.h"
#include "domain/season/SeasonJournal.h"
#include "services/Files.h"

namespace il::domain {

std::string exportGames(Files& files, const std::vector<std::string>& teams) {
    std::vector<std::vector<JournalGame>> journals;
    journals.reserve(teams.size());
    std::vector<SideToWrite> sides;
    for (const std::string& team : teams) {
        const std::string fileName = teamFileName("", "", team);
        const std::vector<RosterEntry> roster = TeamFileImage::load(files, fileName).roster();
        journals.push_back(liveJournal(files, fileName));
        int number = 0;
        for (const JournalGame& g : journals.back()) {
            ++number;
            if (g.removed) {
                continue;
            }
            SideToWrite side{team, std::to_string(number), &g};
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

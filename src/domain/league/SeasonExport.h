#pragma once

#include <string>
#include <vector>

#include "data/Json.h"
#include "domain/roster/PlayerFields.h"

namespace il {
class TeamFileImage;
} // namespace il

namespace il::domain {

// A team's season as tables for spreadsheets: one row a player, his name, number, position
// and hands, every season count of the team file, and the figures the team data base works
// out from them (AVG, OBP, SLG; ERA, PCT), as it works them out.
struct ExportTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct SeasonExport {
    ExportTable batting;
    ExportTable pitching;

    SeasonExport();
    // Tables whose rows begin with other columns than the team and the player's identity (a
    // career's id, seasons and teams): texts all, given to each row by addPlayer.
    explicit SeasonExport(std::vector<std::string> leadingColumns);
    // Adds a row to each table for every player of the team, in roster order.
    void addTeam(const std::string& teamName, const TeamFileImage& image);
    // Adds a row to each table for one player's fields, after the leading columns' texts.
    void addPlayer(std::vector<std::string> leading, const PlayerFields& fields);
    // Both tables as JSON: {"batting": [{column: value}, ...], "pitching": [...]}, counts and
    // figures as numbers, texts and IP (in its innings notation, "6.2") as strings.
    Json toJson() const;

  private:
    std::vector<std::string> leadingColumns_;
};

// The table as CSV text: the header row, then one row a player.
std::string csvText(const ExportTable& table);

} // namespace il::domain

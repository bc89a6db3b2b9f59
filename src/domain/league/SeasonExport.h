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

// The JSON of the export, its keys in the tables' column order rather than sorted.
using ExportJson = nlohmann::ordered_json;

struct SeasonExport {
    ExportTable batting;
    // A row for every player, as in `batting` (the site pairs the two by row).
    ExportTable pitching;
    // For each row of `pitching`: whether the player has pitched (hasPitched).
    std::vector<bool> pitched;

    SeasonExport();
    // Tables whose rows begin with other columns than the team and the player's identity (a
    // career's id, seasons and teams): texts all, given to each row by addPlayer.
    explicit SeasonExport(std::vector<std::string> leadingColumns);
    // Adds a row to each table for every player of the team, in roster order.
    void addTeam(const std::string& teamName, const TeamFileImage& image);
    // Adds a row to each table for one player of the team, his fields as its file holds them
    // (as addTeam does for each).
    void addTeamPlayer(const std::string& teamName, const PlayerFields& fields);
    // Adds a row to each table for one player's fields, after the leading columns' texts.
    void addPlayer(std::vector<std::string> leading, const PlayerFields& fields);
    // The pitching table of those who have pitched, as the export writes it.
    ExportTable pitchers() const;
    // The batting table and the pitchers' as JSON: {"batting": [{column: value}, ...],
    // "pitching": [...]}, each row's keys in the column order; counts as whole numbers (83,
    // never 83.0), figures (AVG, OBP, SLG, ERA, PCT) as numbers, the leading texts and IP (in
    // its innings notation, "6.2") as strings.
    ExportJson toJson() const;

  private:
    std::vector<std::string> leadingColumns_;
};

// Whether a player has pitched: any of his pitching counts (games, starts, complete games,
// shutouts, wins, losses, saves, innings, hits, earned runs, walks, strikeouts) is not zero.
// A pitcher who has not pitched yet has not; a fielder who came in to pitch has.
bool hasPitched(const PlayerFields& fields);

// The table as CSV text: the header row, then one row a player.
std::string csvText(const ExportTable& table);

} // namespace il::domain

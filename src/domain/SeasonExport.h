#pragma once

#include <string>
#include <vector>

#include "data/Json.h"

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
    ExportTable pitching;

    SeasonExport();
    // Adds a row to each table for every player of the team, in roster order.
    void addTeam(const std::string& teamName, const TeamFileImage& image);
    // Both tables as JSON: {"batting": [{column: value}, ...], "pitching": [...]}, each row's
    // keys in the column order; counts as whole numbers (83, never 83.0), figures (AVG, OBP,
    // SLG, ERA, PCT) as numbers, texts and IP (in its innings notation, "6.2") as strings.
    ExportJson toJson() const;
};

// The table as CSV text: the header row, then one row a player.
std::string csvText(const ExportTable& table);

} // namespace il::domain

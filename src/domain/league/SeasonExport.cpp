#include "domain/league/SeasonExport.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "data/Csv.h"
#include "data/Innings.h"
#include "data/TeamFileImage.h"
#include "domain/game/FieldText.h"
#include "domain/roster/PlayerFieldRules.h"
#include "domain/roster/PlayerFields.h"
#include "domain/stats/PlayerFigures.h"
#include "domain/stats/Statistics.h"
#include "services/CodePage437.h"

namespace il::domain {

namespace {

// The columns every row begins with; all are texts.
const std::vector<std::string> IdentityColumns = {"team",     "last", "first", "number",
                                                  "position", "bats", "throws"};

struct CountColumn {
    const char* name;
    int field;
};

// The season batting line and the fielding counts, in the standard spreadsheet names.
constexpr CountColumn BattingCounts[] = {
    {"G", field::Games},          {"AB", field::AtBats},         {"R", field::Runs},
    {"H", field::Hits},           {"2B", field::Doubles},        {"3B", field::Triples},
    {"HR", field::HomeRuns},      {"RBI", field::Rbi},           {"BB", field::TotalWalks},
    {"SO", field::StrikeOuts},    {"SB", field::StolenBases},    {"CS", field::CaughtStealing},
    {"SH", field::SacrificeHits}, {"SF", field::SacrificeFlies},
};
constexpr CountColumn FieldingCounts[] = {
    {"E", field::Errors}, {"PO", field::PutOuts}, {"A", field::Assists}};

constexpr CountColumn PitchingCountsBeforeInnings[] = {
    {"W", field::Wins},          {"L", field::Losses},         {"G", field::PitchingGames},
    {"GS", field::GamesStarted}, {"CG", field::CompleteGames}, {"SHO", field::Shutouts},
    {"SV", field::Saves},
};
constexpr CountColumn PitchingCountsAfterInnings[] = {
    {"H", field::HitsAllowed},
    {"ER", field::EarnedRuns},
    {"BB", field::Walks},
    {"SO", field::PitchingStrikeOuts},
};

// A text of the team file without its padding, in UTF-8.
std::string trimmed(const std::string& s) {
    return cp437::toUtf8(unpadded(s));
}

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The column of the innings pitched, in the innings notation.
constexpr const char* InningsColumn = "IP";

// The figures worked out from the counts; in the JSON form numbers with their fraction.
const std::vector<std::string> FigureColumns = {"AVG", "OBP", "SLG", "ERA", "PCT"};

bool isOneOf(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A cell in the JSON form: the leading columns (the player's identity) and IP as texts (IP's
// notation a number would misread: 6.2 is six innings and two outs, not 6.2 innings), the
// figures as numbers, the counts as whole numbers; an empty cell (a figure the team data base
// refuses) as null.
ExportJson cellJson(const std::vector<std::string>& leading, const std::string& column,
                    const std::string& value) {
    if (isOneOf(leading, column) || column == InningsColumn) {
        return value;
    }
    if (value.empty()) {
        return nullptr;
    }
    if (isOneOf(FigureColumns, column)) {
        return std::stod(value);
    }
    return std::stoll(value);
}

// The table's rows as objects, their keys in the table's column order (as the CSV has them).
ExportJson tableJson(const ExportTable& table, const std::vector<std::string>& leading) {
    ExportJson rows = ExportJson::array();
    for (const auto& row : table.rows) {
        ExportJson o = ExportJson::object();
        for (std::size_t i = 0; i < table.header.size(); ++i) {
            o[table.header[i]] = cellJson(leading, table.header[i], row[i]);
        }
        rows.push_back(std::move(o));
    }
    return rows;
}

} // namespace

SeasonExport::SeasonExport() : SeasonExport(IdentityColumns) {}

SeasonExport::SeasonExport(std::vector<std::string> leadingColumns)
    : leadingColumns_(std::move(leadingColumns)) {
    batting.header = leadingColumns_;
    for (const CountColumn& c : BattingCounts) {
        batting.header.emplace_back(c.name);
    }
    for (const char* name : {"AVG", "OBP", "SLG"}) {
        batting.header.emplace_back(name);
    }
    for (const CountColumn& c : FieldingCounts) {
        batting.header.emplace_back(c.name);
    }
    pitching.header = leadingColumns_;
    for (const CountColumn& c : PitchingCountsBeforeInnings) {
        pitching.header.emplace_back(c.name);
    }
    pitching.header.emplace_back(InningsColumn);
    for (const CountColumn& c : PitchingCountsAfterInnings) {
        pitching.header.emplace_back(c.name);
    }
    for (const char* name : {"ERA", "PCT"}) {
        pitching.header.emplace_back(name);
    }
}

void SeasonExport::addTeam(const std::string& teamName, const TeamFileImage& image) {
    for (const RosterEntry& entry : image.roster()) {
        addTeamPlayer(teamName, fieldsOf(image.block(entry.blockStart())));
    }
}

void SeasonExport::addTeamPlayer(const std::string& teamName, const PlayerFields& f) {
    addPlayer({trimmed(teamName), trimmed(f[field::Last]), trimmed(f[field::First]),
               trimmed(f[field::Number]), trimmed(f[field::Position]), trimmed(f[field::Bats]),
               trimmed(f[field::Throws])},
              f);
}

void SeasonExport::addPlayer(std::vector<std::string> identity, const PlayerFields& seasonFields) {
    PlayerFields f = seasonFields; // the figures' work sets the AVG texts
    std::vector<std::string> bat = identity;
    for (const CountColumn& c : BattingCounts) {
        bat.push_back(std::to_string(fieldValue(f, c.field)));
    }
    BattingFigures figures;
    if (computeBattingFigures(f, 0, figures) == BattingCheck::Ok) {
        bat.push_back(averageDecimal(figures.avg));
        bat.push_back(averageDecimal(figures.obp));
        bat.push_back(averageDecimal(figures.slg));
    } else {
        // Counts the team data base refuses (more hits than at bats) have no figures.
        bat.insert(bat.end(), 3, std::string());
    }
    for (const CountColumn& c : FieldingCounts) {
        bat.push_back(std::to_string(fieldValue(f, c.field)));
    }
    batting.rows.push_back(std::move(bat));

    std::vector<std::string> pitch = std::move(identity);
    for (const CountColumn& c : PitchingCountsBeforeInnings) {
        pitch.push_back(std::to_string(fieldValue(f, c.field)));
    }
    std::string ip = trimmed(f[field::Innings]);
    pitch.push_back(inningsNotation(readInnings(ip)));
    for (const CountColumn& c : PitchingCountsAfterInnings) {
        pitch.push_back(std::to_string(fieldValue(f, c.field)));
    }
    if (inningsValue(ip)) {
        // The ERA as the team file keeps it and the team report prints it.
        pitch.push_back(eraText(fieldValue(f, field::EraInnings), fieldValue(f, field::EarnedRuns),
                                readInnings(ip)));
    } else {
        pitch.emplace_back(); // innings the team data base refuses
    }
    pitch.push_back(
        fixed(winningPercentage(fieldValue(f, field::Wins), fieldValue(f, field::Losses)), 1));
    pitching.rows.push_back(std::move(pitch));
    pitched.push_back(hasPitched(f));
}

ExportTable SeasonExport::pitchers() const {
    ExportTable table{pitching.header, {}};
    for (std::size_t i = 0; i < pitching.rows.size(); ++i) {
        if (pitched[i]) {
            table.rows.push_back(pitching.rows[i]);
        }
    }
    return table;
}

bool hasPitched(const PlayerFields& f) {
    for (const auto& columns : {std::span<const CountColumn>(PitchingCountsBeforeInnings),
                                std::span<const CountColumn>(PitchingCountsAfterInnings)}) {
        for (const CountColumn& c : columns) {
            if (fieldValue(f, c.field) != 0) {
                return true;
            }
        }
    }
    return readInnings(unpadded(f[field::Innings])) != Innings{};
}

ExportJson SeasonExport::toJson() const {
    return ExportJson::object({{"batting", tableJson(batting, leadingColumns_)},
                               {"pitching", tableJson(pitchers(), leadingColumns_)}});
}

std::string csvText(const ExportTable& table) {
    std::string text = csvLine(table.header);
    for (const auto& row : table.rows) {
        text += csvLine(row);
    }
    return text;
}

} // namespace il::domain

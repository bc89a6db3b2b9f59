#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace il {
class Files;
} // namespace il

namespace il::domain {

// Who is who across a league's seasons and teams: the team file names a player only by his
// names and number, both of which may change, so the register beside the league gives each
// person an id and keeps, for each season and team he played in, the names and the number he
// had there. The team files are never changed for it.
//
// It is a CSV file (players.csv), one row a player's stint: id, season, team, last, first,
// middle, number, in UTF-8. A row a stint is how the historical databases keep their
// player-season rows, it reads and mends in any spreadsheet, and a merge or a split is a
// change of ids in whole rows.
struct RegisterRow {
    int id = 0;
    std::string season;                      // a closed season's name, or CurrentSeason
    std::string team;                        // the league list's name, unpadded
    std::string last, first, middle, number; // unpadded
    friend bool operator==(const RegisterRow&, const RegisterRow&) = default;
};

class PlayerRegister {
  public:
    static constexpr std::string_view FileName = "players.csv";
    // The season still open, until close-season gives it its name.
    static constexpr std::string_view CurrentSeason = "current";

    // The register in `name`; empty when there is none yet. A file that does not read as one
    // is refused (RuntimeError 52, naming the line), so that no id is ever given twice.
    static PlayerRegister load(Files& files, std::string_view name);
    static PlayerRegister fromText(std::string_view text);
    std::string text() const;

    const std::vector<RegisterRow>& rows() const { return rows_; }

    // The id of the player named so on `team` in `season` (texts in the team files'
    // character set, padding ignored). A player met for the first time gets the id of the
    // person of the same last, first and middle names (one who played for the same team
    // first, then the lowest id), or a new one, and a row for the stint.
    int idOf(std::string_view season, std::string_view team, std::string_view last,
             std::string_view first, std::string_view middle, std::string_view number);

    // The rows of `other` taken by `keep`; false (nothing changed) when either has no rows or
    // they are the same.
    bool merge(int keep, int other);
    // The rows of `id` in `season` on `team` given a new id, which is returned; 0 (nothing
    // changed) when he has no such rows or no others.
    int split(int id, std::string_view season, std::string_view team);
    // Every row of season `from` named `to` (a season closed).
    void renameSeason(std::string_view from, std::string_view to);

  private:
    std::vector<RegisterRow> rows_;
    // What idOf looks for, kept beside the rows so that giving ids to a league's players is
    // not a walk over every row for each of them: the first row of each stint, the lowest id
    // of each person's names and of his names on a team, and the highest id. Made at the first
    // idOf after the rows were loaded or changed, then kept up with the rows idOf adds.
    struct Index {
        bool made = false;
        std::unordered_map<std::string, int> stints;
        std::map<std::string, int> lowestOfNames;
        std::map<std::string, int> lowestOfNamesOnTeam;
        int highest = 0;
        void add(const RegisterRow& row);
    };
    Index index_;
};

} // namespace il::domain

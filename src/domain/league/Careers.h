#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/league/SeasonExport.h"
#include "domain/roster/PlayerFields.h"

namespace il {
class Files;
} // namespace il

namespace il::domain {

class PlayerRegister;

// A league's seasons and its players' careers across them: the closed seasons of
// seasons/NAME and the open one, each player known by his id in the player register.

// A season of the league: its name (PlayerRegister::CurrentSeason for the open one) and its
// league list's name.
struct LeagueSeason {
    std::string name;
    std::string listName;
};
// The closed seasons in the order of their names, then the open one when its list is there.
std::vector<LeagueSeason> leagueSeasons(Files& files, std::string_view listName);

// One player's season on one team: his fields as that season's team file holds them.
struct SeasonLine {
    std::string season;
    std::string team;     // unpadded
    std::size_t slot = 0; // his place on the team's roster, from 0
    PlayerFields fields;
};

// A person's seasons in season order (a team's players in roster order) and his career line:
// his identity as his last season has it, every count summed over the seasons (innings in
// outs, three to an inning), the innings of a standard game the largest, and the figures kept
// in the team file (AVG of each batting line, ERA, PCT) worked out from the sums by the team
// data base's rules.
struct PlayerCareer {
    int id = 0;
    std::vector<SeasonLine> seasons;
    PlayerFields career;
};

// The career line of season lines.
PlayerFields careerLine(const std::vector<SeasonLine>& seasons);

// Every player of every season of the league, by id in ascending order; a stint the register
// does not hold yet is added to it (PlayerRegister::idOf), so that the caller saves it when
// it changed.
std::vector<PlayerCareer> playerCareers(Files& files, std::string_view listName,
                                        PlayerRegister& reg);

// The careers as export tables: one row a person, beginning with his id, names, the seasons,
// teams and numbers he had (each list in order, "; " between), his position and hands.
SeasonExport careerExport(const std::vector<PlayerCareer>& careers);
// One row a person's season on a team, beginning with his id, the season and the team.
SeasonExport seasonLinesExport(const std::vector<PlayerCareer>& careers);

} // namespace il::domain

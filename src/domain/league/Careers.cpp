/*
 * Gathers a league's players across its seasons and adds each one's season lines into a career
 * line. playerCareers takes the seasons from leagueSeasons, loads each season's team list and team
 * files, asks the register for the id of each roster entry and collects the lines under that id;
 * careerLine then sums each collection. The season order set in leagueSeasons matters to the end:
 * careerLine takes the identity from the last line, and the lists in the export follow the same
 * order. careerExport and seasonLinesExport lay the finished careers out as tables.
 */
#include "domain/league/Careers.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/Innings.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/game/FieldText.h"
#include "domain/roster/NewPlayer.h"
#include "domain/roster/PlayerRegister.h"
#include "domain/season/SeasonClose.h"
#include "domain/stats/PlayerFigures.h"
#include "domain/stats/Statistics.h"
#include "services/CodePage437.h"
#include "services/Files.h"

namespace il::domain {

namespace {

// The padding comes off first, so that one name or number padded in two ways gives the same text;
// listed relies on this to find repeats.
std::string shown(std::string_view text) {
    return cp437::toUtf8(unpadded(text));
}

// The fields a season line does not count: the figures worked out from the counts.
bool isFigureField(int number) {
    // Each batting line has its own average, at its block's offset from field::Avg. Summing them
    // would make .550 of .300 and .250, so careerLine passes them over.
    for (int offset : BattingBlockOffsets) {
        if (number == field::Avg + offset) {
            return true;
        }
    }
    return number == field::Era || number == field::Pct;
}

// The texts of a list, each once, in order of first appearance, "; " between.
template <typename Take> std::string listed(const PlayerCareer& c, Take take) {
    // Texts are compared after take has run: numbers 12, 7 and 12 in three seasons give "12; 7". A
    // sorted set would lose the order of first appearance.
    std::vector<std::string> seen;
    for (const SeasonLine& line : c.seasons) {
        std::string text = take(line);
        if (std::find(seen.begin(), seen.end(), text) == seen.end()) {
            seen.push_back(std::move(text));
        }
    }
    std::string out;
    for (const std::string& text : seen) {
        out += (out.empty() ? "" : "; ") + text;
    }
    return out;
}

} // namespace

std::vector<LeagueSeason> leagueSeasons(Files& files, std::string_view listName) {
    std::vector<LeagueSeason> seasons;
    for (const std::string& name : closedSeasons(files, listName)) {
        seasons.push_back({name, seasonFolderName(listName, name) + plainFileName(listName)});
    }
    // The open season must come last, because careerLine takes the identity from the last line it
    // is given.
    if (files.probe(listName)) {
        seasons.push_back({std::string(PlayerRegister::CurrentSeason), std::string(listName)});
    }
    return seasons;
}

PlayerFields careerLine(const std::vector<SeasonLine>& seasons) {
    if (seasons.empty()) {
        return newPlayerFields();
    }
    // Any count this line starts with does no harm: the totals below are assigned over it, not
    // added to it.
    PlayerFields career = nextSeasonFields(seasons.back().fields);
    // By field number; the fields summed are marked, in the order of their numbers.
    std::array<long, FieldCount + 1> sums{};
    std::array<bool, FieldCount + 1> summed{};
    Innings innings;
    int eraInnings = 0;
    for (const SeasonLine& line : seasons) {
        for (int number = LastIdentityField + 1; number <= FieldCount; ++number) {
            if (number == field::Innings) {
                // The digit after the point is outs, not tenths: 5.2 and 3.2 are 17 and 11 outs,
                // together 28, which is 9.1 and not 8.4.
                innings = addInnings(innings, readInnings(unpadded(line.fields[field::Innings])));
            } else if (number == field::EraInnings) {
                // The length of a standard game is a scale for the ERA, not a count: seasons of 7
                // and 9 give 9, where a sum of 16 would inflate the ERA.
                eraInnings = std::max(eraInnings, fieldValue(line.fields, number));
            } else if (!isFigureField(number)) {
                sums[static_cast<std::size_t>(number)] += fieldValue(line.fields, number);
                summed[static_cast<std::size_t>(number)] = true;
            }
        }
    }
    for (std::size_t number = 0; number < sums.size(); ++number) {
        if (summed[number]) {
            career[number] = std::to_string(sums[number]);
        }
    }
    // Whole innings and outs, whatever their number: the team file's five characters would
    // cut a long career's outs off.
    career[field::Innings] = std::to_string(innings.whole) + "." + std::to_string(innings.outs);
    career[field::EraInnings] = std::to_string(eraInnings);
    // The figures come after the totals are in career, since they are worked out from those.
    // Averaging the seasons' own figures would weigh a season of 10 at bats like one of 500.
    for (int offset : BattingBlockOffsets) {
        BattingFigures figures;
        computeBattingFigures(career, offset, figures);
    }
    career[field::Era] = eraText(eraInnings, fieldValue(career, field::EarnedRuns), innings);
    career[field::Pct] =
        pctText(fieldValue(career, field::Wins), fieldValue(career, field::Losses));
    return career;
}

std::vector<PlayerCareer> playerCareers(Files& files, std::string_view listName,
                                        PlayerRegister& reg) {
    // Each person's career as he is first met, found again by his id.
    std::vector<PlayerCareer> met;
    // Holds places in met rather than pointers, because met moves its elements as it grows.
    std::map<int, std::size_t> byId;
    for (const LeagueSeason& season : leagueSeasons(files, listName)) {
        const LeagueTeamList list = LeagueTeamList::load(files, season.listName);
        for (const std::string& team : list.names()) {
            // The team file is looked for beside the season's own list, so a closed season reads
            // the files of its own folder.
            const TeamFileImage image =
                TeamFileImage::load(files, nameBeside(season.listName, teamFileName("", "", team)));
            const std::vector<RosterEntry> roster = image.roster();
            for (std::size_t slot = 0; slot < roster.size(); ++slot) {
                PlayerFields f = fieldsOf(image.block(roster[slot].blockStart()));
                const int id = reg.idOf(season.name, team, f[field::Last], f[field::First],
                                        f[field::Middle], f[field::Number]);
                // A new id gets met.size(), the very place emplace_back fills next, so the two
                // steps must stay together. A known id keeps its place, and the line joins the
                // career already there.
                auto [at, first] = byId.try_emplace(id, met.size());
                if (first) {
                    met.emplace_back().id = id;
                }
                // f is given away here, after idOf has read the names and the number from it.
                met[at->second].seasons.push_back(
                    {season.name, unpadded(team), slot, std::move(f)});
            }
        }
    }
    for (PlayerCareer& c : met) {
        c.career = careerLine(c.seasons);
    }
    // In the order of their ids; mostly that in which they were met already (a register's ids
    // are given in that order), and then nothing is moved.
    const bool inOrder = std::is_sorted(met.begin(), met.end(),
                                        [](const auto& a, const auto& b) { return a.id < b.id; });
    if (inOrder) {
        return met;
    }
    std::vector<PlayerCareer> careers;
    careers.reserve(met.size());
    // byId runs by ascending id and holds each place of met once, so no career is moved twice.
    for (const auto& [id, at] : byId) {
        careers.push_back(std::move(met[at]));
    }
    return careers;
}

SeasonExport careerExport(const std::vector<PlayerCareer>& careers) {
    SeasonExport out(
        {"id", "last", "first", "seasons", "teams", "numbers", "position", "bats", "throws"});
    for (const PlayerCareer& c : careers) {
        const PlayerFields& f = c.career;
        // The nine texts must keep the order of the nine column names above. Names, position and
        // hands come from the career line, thus from the last season; seasons, teams and numbers
        // come from the whole list.
        out.addPlayer(
            {std::to_string(c.id), shown(f[field::Last]), shown(f[field::First]),
             listed(c, [](const SeasonLine& l) { return shown(l.season); }),
             listed(c, [](const SeasonLine& l) { return shown(l.team); }),
             listed(c, [](const SeasonLine& l) { return shown(l.fields[field::Number]); }),
             shown(f[field::Position]), shown(f[field::Bats]), shown(f[field::Throws])},
            f);
    }
    return out;
}

SeasonExport seasonLinesExport(const std::vector<PlayerCareer>& careers) {
    SeasonExport out(
        {"id", "season", "team", "last", "first", "number", "position", "bats", "throws"});
    for (const PlayerCareer& c : careers) {
        for (const SeasonLine& l : c.seasons) {
            const PlayerFields& f = l.fields;
            // Names, number and hands are those of this season, not of the career, so a change of
            // number shows from row to row.
            out.addPlayer({std::to_string(c.id), shown(l.season), shown(l.team),
                           shown(f[field::Last]), shown(f[field::First]), shown(f[field::Number]),
                           shown(f[field::Position]), shown(f[field::Bats]),
                           shown(f[field::Throws])},
                          f);
        }
    }
    return out;
}

} // namespace il::domain

#include <map>
#include <memory>
#include <tuple>

#include "data/LeagueTeamList.h"
#include "domain/league/Careers.h"
#include "domain/roster/PlayerRegister.h"
#include "domain/season/SeasonClose.h"
#include "services/Files.h"
#include "site/HtmlText.h"
#include "site/League.h"

namespace il::site {

namespace {

// A stint: the season, the team (trimmed, UTF-8) and the roster slot.
using Stint = std::tuple<std::string, std::string, std::size_t>;

std::string listFileName() {
    return std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
}

// The closed season's folder as a league of its own: the same store and drives, its folder
// the data folder, as `-C L/seasons/NAME` reads it.
SiteLeague readClosedSeason(Files& files, const std::string& name) {
    std::string folder = files.hostPath(domain::seasonFolderName(listFileName(), name));
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    Files season(files.store(), files.environment(), folder);
    return readSeason(season);
}

} // namespace

void readSeasons(Files& files, SiteLeague& league) {
    const std::string listFile = listFileName();
    domain::PlayerRegister reg =
        domain::PlayerRegister::load(files, domain::PlayerRegister::FileName);
    // Each career shared by the pages of its stints, all of them held by one list.
    const auto all = std::make_shared<const std::vector<domain::PlayerCareer>>(
        domain::playerCareers(files, listFile, reg));
    std::vector<std::shared_ptr<const domain::PlayerCareer>> careers;
    careers.reserve(all->size());
    for (const domain::PlayerCareer& c : *all) {
        careers.emplace_back(all, &c);
    }
    std::map<Stint, std::size_t> careerOf;
    for (std::size_t c = 0; c < careers.size(); ++c) {
        for (const domain::SeasonLine& line : careers[c]->seasons) {
            careerOf.emplace(Stint{line.season, fromCodes(line.team), line.slot}, c);
        }
    }
    // Each person's page: his first stint in the open season.
    std::map<std::size_t, std::string> pageOf;
    std::map<std::string, std::string> teamPageOf;
    const std::string current(domain::PlayerRegister::CurrentSeason);
    for (SiteTeam& team : league.teams) {
        teamPageOf.emplace(team.name, team.page);
        for (std::size_t i = 0; i < team.players.size(); ++i) {
            auto found = careerOf.find(Stint{current, team.name, i});
            if (found != careerOf.end()) {
                team.players[i].career = careers[found->second];
                pageOf.emplace(found->second, team.players[i].page);
            }
        }
    }
    for (const std::string& name : domain::closedSeasons(files, listFile)) {
        auto past = std::make_shared<SiteLeague>(readClosedSeason(files, name));
        for (SiteTeam& team : past->teams) {
            auto page = teamPageOf.find(team.name);
            team.page = page == teamPageOf.end() ? std::string() : page->second;
            for (std::size_t i = 0; i < team.players.size(); ++i) {
                auto found = careerOf.find(Stint{name, team.name, i});
                auto person = found == careerOf.end() ? pageOf.end() : pageOf.find(found->second);
                team.players[i].page = person == pageOf.end() ? std::string() : person->second;
            }
        }
        league.pastSeasons.push_back({name, std::move(past)});
    }
}

} // namespace il::site

#include "site/League.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/league/SeasonExport.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonJournal.h"
#include "services/Files.h"
#include "site/HtmlText.h"

namespace il::site {

namespace {

const std::string NoValue;

std::vector<ExportRow> rowsOf(const domain::ExportTable& table) {
    auto columns = std::make_shared<const std::vector<std::string>>(table.header);
    std::vector<ExportRow> rows;
    rows.reserve(table.rows.size());
    for (const auto& values : table.rows) {
        rows.push_back({columns, values});
    }
    return rows;
}

// `base` + ".html", or with "-2", "-3" ... when a page of that name is taken already.
std::string uniquePage(std::set<std::string>& taken, const std::string& base) {
    std::string page = base + ".html";
    for (int n = 2; !taken.insert(page).second; ++n) {
        page = base + "-" + std::to_string(n) + ".html";
    }
    return page;
}

std::string lowerCase(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

int total(const domain::JournalGame& g, domain::LineRow row) {
    return domain::at(g.lineTotals, row);
}

bool atHome(const domain::JournalGame& g) {
    return g.homeOrVisitor == 1;
}

// The other team's side of the same game: its date, the names crossed, the places and the
// score mirrored.
bool sidesOfOneGame(const SiteTeam& a, const TeamGame& x, const SiteTeam& b, const TeamGame& y) {
    using domain::LineRow;
    return x.game.date == y.game.date && sameName(x.opponent, b.name) &&
           sameName(y.opponent, a.name) && atHome(x.game) != atHome(y.game) &&
           total(x.game, LineRow::Runs) == total(y.game, LineRow::OpponentRuns) &&
           total(y.game, LineRow::Runs) == total(x.game, LineRow::OpponentRuns);
}

} // namespace

const std::string& ExportRow::operator[](std::string_view column) const {
    for (std::size_t i = 0; columns && i < columns->size() && i < values.size(); ++i) {
        if ((*columns)[i] == column) {
            return values[i];
        }
    }
    return NoValue;
}

std::span<const std::string> ExportRow::figures() const {
    return values.size() > IdentityColumns ? std::span(values).subspan(IdentityColumns)
                                           : std::span<const std::string>();
}

namespace {

SiteTeam readTeam(Files& files, const std::string& listName, std::set<std::string>& pages) {
    SiteTeam team;
    team.name = fromCodes(listName);
    const std::string slug = slugOf(team.name);
    team.page = uniquePage(pages, "teams/" + slug);
    const std::string fileName = teamFileName("", "", listName);
    TeamFileImage image = TeamFileImage::load(files, fileName);
    domain::SeasonExport tables;
    tables.addTeam(listName, image);
    std::vector<ExportRow> batting = rowsOf(tables.batting);
    std::vector<ExportRow> pitching = rowsOf(tables.pitching);
    int mostGames = 0;
    for (std::size_t i = 0; i < batting.size(); ++i) {
        SitePlayer p;
        p.batting = std::move(batting[i]);
        p.pitching = i < pitching.size() ? std::move(pitching[i]) : ExportRow{};
        // The export's names are UTF-8 already.
        const std::string& first = p.batting["first"];
        const std::string& last = p.batting["last"];
        p.name = first.empty() ? last : last.empty() ? first : first + " " + last;
        p.page = uniquePage(pages, "players/" + slug + "-" + slugOf(p.batting["last"]) + "-" +
                                       slugOf(p.batting["first"]));
        mostGames = std::max(mostGames, std::atoi(p.batting["G"].c_str()));
        team.players.push_back(std::move(p));
    }

    const std::vector<RosterEntry> roster = image.roster();
    std::vector<domain::JournalGame> journal = domain::liveJournal(files, fileName);
    const bool journalFromZero = !journal.empty() && journal.front().fromZero;
    team.totalsBeforeJournal =
        journal.empty() ? !domain::seasonCountsAreZero(image.bytes(), fileName) : !journalFromZero;
    team.games.reserve(journal.size()); // a game state is large: none is moved again
    for (domain::JournalGame& game : journal) {
        if (game.removed) {
            continue;
        }
        TeamGame& side = team.games.emplace_back();
        side.opponent = fromCodes(game.opponent);
        side.lines = domain::journalGameState(game, roster, 1, &side.gone);
        side.game = std::move(game);
    }
    team.teamGames = team.totalsBeforeJournal ? mostGames : static_cast<int>(team.games.size());
    return team;
}

} // namespace

SiteLeague readLeague(Files& files) {
    const std::string listFile =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
    LeagueTeamList list = LeagueTeamList::load(files, listFile);
    SiteLeague league;
    const domain::SeasonExport columns;
    const std::vector<std::string> identity = {"team",     "last", "first", "number",
                                               "position", "bats", "throws"};
    for (const auto* header : {&columns.batting.header, &columns.pitching.header}) {
        if (!std::equal(identity.begin(), identity.end(), header->begin())) {
            throw std::logic_error("the export tables no longer begin with the player's identity");
        }
    }
    league.battingFigures.assign(columns.batting.header.begin() + IdentityColumns,
                                 columns.batting.header.end());
    league.pitchingFigures.assign(columns.pitching.header.begin() + IdentityColumns,
                                  columns.pitching.header.end());
    std::set<std::string> pages;
    for (const std::string& name : list.names()) {
        league.teams.push_back(readTeam(files, name, pages));
    }
    pairGames(league);
    return league;
}

void pairGames(SiteLeague& league) {
    std::set<const TeamGame*> paired;
    std::set<std::string> pages;
    std::map<std::string, std::vector<SiteTeam*>> byName;
    for (SiteTeam& t : league.teams) {
        byName[lowerCase(t.name)].push_back(&t);
    }
    for (SiteTeam& a : league.teams) {
        for (TeamGame& x : a.games) {
            if (paired.count(&x)) {
                continue;
            }
            SiteGame game;
            const std::string& opponent = x.opponent;
            (atHome(x.game) ? game.home : game.visitor) = &a;
            (atHome(x.game) ? game.homeSide : game.visitorSide) = &x;
            (atHome(x.game) ? game.homeName : game.visitorName) = a.name;
            (atHome(x.game) ? game.visitorName : game.homeName) = opponent;
            TeamGame* other = nullptr;
            auto named = byName.find(lowerCase(opponent));
            for (SiteTeam* found :
                 named == byName.end() ? std::vector<SiteTeam*>{} : named->second) {
                SiteTeam& b = *found;
                if (&b == &a) {
                    continue;
                }
                for (TeamGame& y : b.games) {
                    if (!paired.count(&y) && sidesOfOneGame(a, x, b, y)) {
                        other = &y;
                        (atHome(x.game) ? game.visitor : game.home) = &b;
                        break;
                    }
                }
                if (other) {
                    break;
                }
            }
            if (other) {
                paired.insert(other);
                (atHome(x.game) ? game.visitorSide : game.homeSide) = other;
            }
            paired.insert(&x);
            std::string date = x.game.date.empty() ? "undated" : x.game.date;
            game.page = uniquePage(pages, "games/" + slugOf(date) + "-" + slugOf(game.visitorName) +
                                              "-at-" + slugOf(game.homeName));
            x.page = game.page;
            if (other) {
                other->page = game.page;
            }
            league.games.push_back(game);
        }
    }
    std::stable_sort(league.games.begin(), league.games.end(),
                     [](const SiteGame& a, const SiteGame& b) { return a.page < b.page; });
}

} // namespace il::site

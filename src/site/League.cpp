#include "site/League.h"

#include <algorithm>
#include <set>

#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/GameColumns.h"
#include "domain/SeasonAddition.h"
#include "domain/SeasonExport.h"
#include "domain/SeasonJournal.h"
#include "services/Files.h"
#include "site/HtmlText.h"

namespace il::site {

namespace {

std::vector<ExportRow> rowsOf(const domain::ExportTable& table) {
    std::vector<ExportRow> rows;
    for (const auto& values : table.rows) {
        ExportRow row;
        for (std::size_t i = 0; i < table.header.size() && i < values.size(); ++i) {
            row[table.header[i]] = values[i];
        }
        rows.push_back(std::move(row));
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
    return x.game.date == y.game.date && sameName(fromCodes(x.game.opponent), b.name) &&
           sameName(fromCodes(y.game.opponent), a.name) && atHome(x.game) != atHome(y.game) &&
           total(x.game, LineRow::Runs) == total(y.game, LineRow::OpponentRuns) &&
           total(y.game, LineRow::Runs) == total(x.game, LineRow::OpponentRuns);
}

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
    const std::vector<domain::JournalGame> journal = domain::liveJournal(files, fileName);
    for (const domain::JournalGame& game : journal) {
        if (game.removed) {
            continue;
        }
        TeamGame side;
        side.game = game;
        side.lines = domain::journalGameState(game, roster, 1, &side.gone);
        team.games.push_back(std::move(side));
    }
    team.totalsBeforeJournal = journal.empty()
                                   ? !domain::seasonCountsAreZero(image.bytes(), fileName)
                                   : !journal.front().fromZero;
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
    const std::set<std::string> identity = {"team",     "last", "first", "number",
                                            "position", "bats", "throws"};
    for (const std::string& c : columns.batting.header) {
        if (!identity.count(c)) {
            league.battingFigures.push_back(c);
        }
    }
    for (const std::string& c : columns.pitching.header) {
        if (!identity.count(c)) {
            league.pitchingFigures.push_back(c);
        }
    }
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
    for (SiteTeam& a : league.teams) {
        for (TeamGame& x : a.games) {
            if (paired.count(&x)) {
                continue;
            }
            SiteGame game;
            const std::string opponent = fromCodes(x.game.opponent);
            (atHome(x.game) ? game.home : game.visitor) = &a;
            (atHome(x.game) ? game.homeSide : game.visitorSide) = &x;
            (atHome(x.game) ? game.homeName : game.visitorName) = a.name;
            (atHome(x.game) ? game.visitorName : game.homeName) = opponent;
            TeamGame* other = nullptr;
            for (SiteTeam& b : league.teams) {
                if (&b == &a || !sameName(b.name, opponent)) {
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

#include "site/League.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/league/SeasonExport.h"
#include "domain/roster/PlayerFields.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonJournal.h"
#include "services/Ascii.h"
#include "services/Files.h"
#include "site/GameLines.h"
#include "site/GameSummary.h"
#include "site/HtmlText.h"

namespace il::site {

namespace {

// Handed out by reference when a lookup finds nothing, so it has to outlive the rows.
const std::string NoValue;

// Two column names alike. They are a few letters, mostly told apart by their length or first
// letter: compared here rather than through a call each.
bool sameColumn(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// The table's rows, their values moved out of it.
std::vector<ExportRow> rowsOf(domain::ExportTable& table) {
    auto columns = std::make_shared<const std::vector<std::string>>(table.header);
    std::vector<ExportRow> rows;
    rows.reserve(table.rows.size());
    for (auto& values : table.rows) {
        rows.push_back({columns, std::move(values)});
    }
    return rows;
}

// `base` + ".html", or with "-2", "-3" ... when a page of that name is taken already.
std::string uniquePage(std::set<std::string>& taken, const std::string& base) {
    std::string page = base + ".html";
    // insert tests and reserves the name in one step: a second "teams/bayport" finds its first
    // name taken and gets "teams/bayport-2.html".
    for (int n = 2; !taken.insert(page).second; ++n) {
        page = base + "-" + std::to_string(n) + ".html";
    }
    return page;
}

// A short mark of a text that depends on the text alone (FNV-1a, 32 bits, in hex).
std::string markOf(std::string_view text) {
    std::uint32_t h = 2166136261U;
    for (char c : text) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    char mark[9];
    std::snprintf(mark, sizeof mark, "%08x", h);
    return mark;
}

// Page names for things whose plain names may clash: a name held by one alone is its base;
// the ones sharing a base are each told apart by their own `suffix`, so that no name depends
// on the order of the list or moves when another thing is added elsewhere. Should two of them
// still clash, the later gets "-2", "-3" ... as the last resort.
template <typename Thing, typename Base, typename Suffix, typename Set>
void nameApart(std::vector<Thing>& things, std::set<std::string>& taken, Base base, Suffix suffix,
               Set set) {
    std::map<std::string, int> uses;
    for (const Thing& t : things) {
        ++uses[base(t)];
    }
    for (Thing& t : things) {
        const std::string b = base(t);
        set(t, uniquePage(taken, uses[b] > 1 ? b + "-" + suffix(t) : b));
    }
}

// Two team names alike but for the letter case of a-z.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return toUpperAscii(x) == toUpperAscii(y);
           });
}

int total(const domain::JournalGame& g, domain::LineRow row) {
    return domain::at(g.lineTotals, row);
}

bool atHome(const domain::JournalGame& g) {
    return g.homeOrVisitor == 1;
}

// The other team's side of the same game: its date, the names crossed, the places, and (when
// `scoreMirrored`) the score mirrored. Sides whose scores disagree are still one game, paired
// after every side that agrees has found its own, so that the game's page asks its questions
// (as `prove` pairs them).
bool sidesOfOneGame(const SiteTeam& a, const TeamGame& x, const SiteTeam& b, const TeamGame& y,
                    bool scoreMirrored) {
    using domain::LineRow;
    return x.game.date == y.game.date && sameName(x.opponent, b.name) &&
           sameName(y.opponent, a.name) && atHome(x.game) != atHome(y.game) &&
           (!scoreMirrored ||
            (total(x.game, LineRow::Runs) == total(y.game, LineRow::OpponentRuns) &&
             total(y.game, LineRow::Runs) == total(x.game, LineRow::OpponentRuns)));
}

} // namespace

const std::string& ExportRow::operator[](std::string_view column) const {
    if (!columns) {
        return NoValue;
    }
    const std::size_t n = std::min(columns->size(), values.size());
    // The pages ask every row for the same few columns by name, and every table of a kind has
    // its columns in one order: where the name was found last is tried first (and checked).
    struct Found {
        const char* name = nullptr;
        std::size_t at = 0;
    };
    thread_local std::array<Found, 64> found{};
    Found& last = found[std::hash<const char*>{}(column.data()) % found.size()];
    if (last.name == column.data() && last.at < n && sameColumn((*columns)[last.at], column)) {
        return values[last.at];
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (sameColumn((*columns)[i], column)) {
            last = {column.data(), i};
            return values[i];
        }
    }
    return NoValue;
}

int ExportRow::whole(std::string_view column) const {
    const std::string& text = (*this)[column];
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // A count is digits alone; anything else (none, a fraction's point first) as atoi reads it.
    return error == std::errc() ? n : std::atoi(text.c_str());
}

std::span<const std::string> ExportRow::figures() const {
    // A row with seven values or fewer has no figures; without this test subspan could start past
    // the end.
    return values.size() > IdentityColumns ? std::span(values).subspan(IdentityColumns)
                                           : std::span<const std::string>();
}

namespace {

SiteTeam readTeam(Files& files, const std::string& listName) {
    SiteTeam team;
    team.name = fromCodes(listName);
    const std::string fileName = teamFileName("", "", listName);
    TeamFileImage image = TeamFileImage::load(files, fileName);
    const std::vector<RosterEntry> roster = image.roster();
    domain::SeasonExport tables;
    std::vector<int> eraInnings;
    eraInnings.reserve(roster.size());
    for (const RosterEntry& entry : roster) {
        const domain::PlayerFields f = domain::fieldsOf(image.block(entry.blockStart()));
        tables.addTeamPlayer(listName, f);
        eraInnings.push_back(domain::fieldValue(f, domain::field::EraInnings));
    }
    std::vector<ExportRow> batting = rowsOf(tables.batting);
    std::vector<ExportRow> pitching = rowsOf(tables.pitching);
    int mostGames = 0;
    team.players.reserve(batting.size());
    for (std::size_t i = 0; i < batting.size(); ++i) {
        SitePlayer p;
        p.eraInnings = eraInnings[i];
        p.batting = std::move(batting[i]);
        p.pitching = i < pitching.size() ? std::move(pitching[i]) : ExportRow{};
        // The export's names are UTF-8 already.
        const std::string& first = p.batting["first"];
        const std::string& last = p.batting["last"];
        p.name = first.empty() ? last : last.empty() ? first : first + " " + last;
        mostGames = std::max(mostGames, p.batting.whole("G"));
        team.players.push_back(std::move(p));
    }

    std::vector<domain::JournalRecord> records = domain::liveJournalRecords(files, fileName);
    for (const domain::JournalRecord& r : records) {
        if (r.damaged()) {
            team.unread.push_back({r.line, r.damage});
        }
    }
    std::vector<domain::JournalGame> journal = domain::journalGames(std::move(records));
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

// The date of the player's first game in the journal, when he has one.
std::string firstGameOf(const SiteTeam& team, std::size_t slot) {
    for (const TeamGame& g : team.games) {
        if (slot <= GameState::Slots && playedInGame(g.lines, slot)) {
            return g.game.date;
        }
    }
    return {};
}

} // namespace

void namePages(SiteLeague& league) {
    std::set<std::string> taken;
    // Teams of names that differ only beyond letters and digits ("ST. LOUIS", "ST LOUIS").
    nameApart(
        league.teams, taken, [](const SiteTeam& t) { return "teams/" + slugOf(t.name); },
        [](const SiteTeam& t) { return markOf(t.name); },
        [](SiteTeam& t, std::string page) { t.page = std::move(page); });
    for (SiteTeam& team : league.teams) {
        // "teams/bayport.html" gives the players' pages "players/bayport-...".
        const std::string stem = team.page.substr(6, team.page.size() - 6 - 5);
        std::vector<std::size_t> slots(team.players.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i] = i;
        }
        // Players of one name on a team: told apart by their numbers, else by their first
        // games.
        nameApart(
            slots, taken,
            [&](std::size_t i) {
                const SitePlayer& p = team.players[i];
                return "players/" + stem + "-" + slugOf(p.batting["last"]) + "-" +
                       slugOf(p.batting["first"]);
            },
            [&](std::size_t i) {
                const std::string& number = team.players[i].batting["number"];
                if (!number.empty()) {
                    return slugOf(number);
                }
                const std::string first = firstGameOf(team, i + 1);
                return first.empty() ? std::string("x") : slugOf(first);
            },
            [&](std::size_t i, std::string page) { team.players[i].page = std::move(page); });
    }
}

SiteLeague readLeague(Files& files) {
    SiteLeague league = readSeason(files);
    readSeasons(files, league);
    return league;
}

SiteLeague readSeason(Files& files) {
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
    for (const std::string& name : list.names()) {
        league.teams.push_back(readTeam(files, name));
    }
    namePages(league);
    pairGames(league);
    return league;
}

void pairGames(SiteLeague& league) {
    std::map<std::string, std::vector<SiteTeam*>> byName;
    for (SiteTeam& t : league.teams) {
        byName[toUpperAscii(t.name)].push_back(&t);
    }
    // Each side's other side, first among the sides whose scores agree, then among the rest.
    std::map<const TeamGame*, std::pair<SiteTeam*, TeamGame*>> partner;
    for (const bool scoreMirrored : {true, false}) {
        for (SiteTeam& a : league.teams) {
            for (TeamGame& x : a.games) {
                if (partner.count(&x)) {
                    continue;
                }
                auto named = byName.find(toUpperAscii(x.opponent));
                if (named == byName.end()) {
                    continue;
                }
                for (SiteTeam* b : named->second) {
                    if (b == &a || partner.count(&x)) {
                        continue;
                    }
                    for (TeamGame& y : b->games) {
                        if (!partner.count(&y) && sidesOfOneGame(a, x, *b, y, scoreMirrored)) {
                            partner[&x] = {b, &y};
                            partner[&y] = {&a, &x};
                            break;
                        }
                    }
                }
            }
        }
    }
    std::set<const TeamGame*> paged;
    std::set<std::string> pages;
    for (SiteTeam& a : league.teams) {
        for (TeamGame& x : a.games) {
            if (paged.count(&x)) {
                continue;
            }
            SiteGame game;
            const bool home = atHome(x.game);
            (home ? game.home : game.visitor) = &a;
            (home ? game.homeSide : game.visitorSide) = &x;
            (home ? game.homeName : game.visitorName) = a.name;
            (home ? game.visitorName : game.homeName) = x.opponent;
            TeamGame* other = nullptr;
            if (auto p = partner.find(&x); p != partner.end()) {
                other = p->second.second;
                (home ? game.visitor : game.home) = p->second.first;
                (home ? game.visitorSide : game.homeSide) = other;
                paged.insert(other);
            }
            paged.insert(&x);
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
    for (SiteGame& game : league.games) {
        game.questions = gameQuestions(game);
    }
}

} // namespace il::site

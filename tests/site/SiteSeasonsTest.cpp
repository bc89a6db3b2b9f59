// The site of a league with a closed season: the history page's standings and leaders of
// each season, and each player's lines of every season and his career on his page.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "data/Innings.h"
#include "data/TeamFileName.h"
#include "domain/league/Careers.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "domain/league/SeasonExport.h"
#include "domain/roster/PlayerFields.h"
#include "domain/roster/PlayerRegister.h"
#include "domain/season/SeasonClose.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "site/League.h"
#include "site/NumberStyle.h"
#include "site/Pages.h"
#include "site/Site.h"
#include "site/SiteInputs.h"
#include "site/Standings.h"
#include "support/FakeEnvironment.h"

namespace il::site {
namespace {

using Files_ = std::map<std::string, std::string>;

// The sample league's season played and closed as 2026, its site before and after the close,
// and the next season played on the same rosters.
struct TwoSeasons {
    TwoSeasons() : files(store, env, "league") {
        store.addFolder("league");
        domain::writeSampleLeague(files);
        domain::playSampleSeason(files, domain::sampleTeamNames(), {.gameDays = 6});
        before = siteFiles(readLeague(files));
        domain::closeSeason(files, "tlx01.dat", "2026", "");
        closed = siteFiles(readLeague(files));
        domain::playSampleSeason(files, domain::sampleTeamNames(),
                                 {.gameDays = 4, .firstDay = "2027-04-03"});
        league = readLeague(files);
        after = siteFiles(league);
    }
    MemoryFileStore store;
    FakeEnvironment env;
    Files files;
    Files_ before;
    Files_ closed;
    SiteLeague league;
    Files_ after;
};

TwoSeasons& seasons() {
    static TwoSeasons s;
    return s;
}

using Rows = std::vector<std::vector<std::string>>;

// The cells' texts of table `id` on `page` (a link's text for a linked cell): the body rows,
// or the footer's.
Rows rowsOf(const std::string& page, const std::string& id, bool footer = false) {
    const std::size_t table = page.find("<table id=\"" + id + "\"");
    if (table == std::string::npos) {
        return {};
    }
    const std::string open = footer ? "<tfoot>" : "<tbody>";
    const std::size_t body = page.find(open, table);
    const std::size_t end = page.find("</table>", table);
    if (body == std::string::npos || body > end) {
        return {};
    }
    const std::regex row("<tr>(.*?)</tr>");
    const std::regex cell("<t[hd][^>]*>(?:<a [^>]*>)?([^<]*)(?:</a>)?</t[hd]>");
    const std::string part =
        page.substr(body, page.find(footer ? "</tfoot>" : "</tbody>", body) - body);
    Rows rows;
    for (auto r = std::sregex_iterator(part.begin(), part.end(), row); r != std::sregex_iterator();
         ++r) {
        const std::string cells = (*r)[1];
        std::vector<std::string>& texts = rows.emplace_back();
        for (auto c = std::sregex_iterator(cells.begin(), cells.end(), cell);
             c != std::sregex_iterator(); ++c) {
            texts.push_back((*c)[1]);
        }
    }
    return rows;
}

// The first `n` cells of each row.
Rows firstCells(Rows rows, std::size_t n) {
    for (auto& r : rows) {
        r.resize(std::min(r.size(), n));
    }
    return rows;
}

// The first of each of the index's leader boards, as the history lists them: the figure, the
// player, the team and the value.
Rows firstLeaders(const std::string& index) {
    Rows out;
    for (const char* figure :
         {"AVG", "OBP", "SLG", "OPS", "HR", "RBI", "SB", "ERA", "W", "SO", "SV"}) {
        std::string id = figure;
        for (char& c : id) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (const auto& r : rowsOf(index, "leaders-" + id)) {
            if (r.size() == 4 && (r[0] == "1" || r[0] == "T-1")) {
                out.push_back({figure, r[1], r[2], r[3]});
            }
        }
    }
    return out;
}

TEST(SiteHistory, EachSeasonsStandingsAndLeadersAsItsOwnIndexShowedThem) {
    const TwoSeasons& s = seasons();
    const std::string& history = s.after.at(HistoryPath);
    // The closed season as its index showed it the day it closed, and the open one as its
    // index shows it now.
    const Rows closedStandings = firstCells(rowsOf(s.before.at("index.html"), "standings"), 6);
    ASSERT_EQ(closedStandings.size(), domain::sampleTeamNames().size());
    EXPECT_EQ(rowsOf(history, "standings-2026"), closedStandings);
    EXPECT_EQ(rowsOf(history, "standings-current"),
              firstCells(rowsOf(s.after.at("index.html"), "standings"), 6));
    EXPECT_NE(rowsOf(history, "standings-current"), closedStandings);
    const Rows leaders = firstLeaders(s.before.at("index.html"));
    EXPECT_GE(leaders.size(), 11u);
    EXPECT_EQ(rowsOf(history, "leaders-2026"), leaders);
    EXPECT_EQ(rowsOf(history, "leaders-current"), firstLeaders(s.after.at("index.html")));
    // The closed season first, the open one marked.
    const std::size_t closedAt = history.find("<h2>2026</h2>");
    const std::size_t openAt = history.find("<h2>Current (in progress)</h2>");
    ASSERT_NE(closedAt, std::string::npos);
    ASSERT_NE(openAt, std::string::npos);
    EXPECT_LT(closedAt, openAt);
    EXPECT_NE(s.after.at("index.html").find("<a href=\"history.html\">"), std::string::npos);
    EXPECT_EQ(history.find("http"), std::string::npos);
}

// A season without a game yet has no leader in the rate figures: no one has a plate
// appearance, though each has all of none that his team's games ask for.
TEST(SiteHistory, ASeasonWithoutGamesHasNoLeaders) {
    const std::string& history = seasons().closed.at(HistoryPath);
    const Rows leaders = rowsOf(history, "leaders-current");
    ASSERT_EQ(leaders.size(), 11u);
    for (const auto& r : leaders) {
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[1], "No one qualifies") << r[0];
    }
    EXPECT_EQ(rowsOf(history, "standings-2026"),
              firstCells(rowsOf(seasons().before.at("index.html"), "standings"), 6));
}

// The index of column `heading` in the table's head.
std::size_t columnOf(const std::string& page, const std::string& id, const std::string& heading) {
    const std::size_t table = page.find("<table id=\"" + id + "\"");
    const std::string head = page.substr(table, page.find("</thead>", table) - table);
    const std::regex cell("<th [^>]*>(?:<button[^>]*>)?([^<]*)");
    std::size_t n = 0;
    for (auto c = std::sregex_iterator(head.begin(), head.end(), cell); c != std::sregex_iterator();
         ++c, ++n) {
        if ((*c)[1] == heading) {
            return n;
        }
    }
    return std::string::npos;
}

TEST(SitePlayerCareer, EachSeasonsLineAsThatSeasonShowedItAndTheCareerFromTheSums) {
    TwoSeasons& s = seasons();
    int both = 0;
    int pitchers = 0;
    int none = 0;
    for (const SiteTeam& team : s.league.teams) {
        for (const SitePlayer& p : team.players) {
            ASSERT_TRUE(p.career) << p.page;
            const std::string& page = s.after.at(p.page);
            const auto batting = rowsOf(page, "career-batting");
            const auto pitching = rowsOf(page, "career-pitching");
            int seasonsPlayed = 0;
            for (const domain::SeasonLine& l : p.career->seasons) {
                seasonsPlayed += domain::fieldValue(l.fields, domain::field::Games) > 0 ||
                                 domain::fieldValue(l.fields, domain::field::PitchingGames) > 0;
            }
            if (seasonsPlayed == 0) {
                // No row of noughts.
                EXPECT_NE(page.find("id=\"career-none\""), std::string::npos) << p.page;
                EXPECT_TRUE(batting.empty() && pitching.empty()) << p.page;
                ++none;
                continue;
            }
            EXPECT_EQ(page.find("id=\"career-none\""), std::string::npos) << p.page;
            // Each line is the season's line as the season table of his page showed it then
            // (the closed season's page the day it closed) or shows it now.
            for (const bool pitched : {false, true}) {
                const std::string id = pitched ? "career-pitching" : "career-batting";
                const std::string season = pitched ? "season-pitching" : "season-batting";
                const auto& lines = pitched ? pitching : batting;
                if (lines.empty()) {
                    continue;
                }
                for (const auto& line : lines) {
                    ASSERT_GE(line.size(), 3u);
                    const std::string& seasonPage = line[0] == "2026" ? s.before.at(p.page) : page;
                    ASSERT_TRUE(line[0] == "2026" || line[0] == "Current") << line[0];
                    const auto shown = rowsOf(seasonPage, season);
                    ASSERT_EQ(shown.size(), 1u) << p.page << " " << line[0];
                    const std::ptrdiff_t first = pitched ? 3 : 5; // after name, No., (Pos, B,) T
                    EXPECT_EQ(std::vector<std::string>(line.begin() + 3, line.end()),
                              std::vector<std::string>(shown[0].begin() + first, shown[0].end()))
                        << p.page << " " << line[0];
                    EXPECT_EQ(line[1], team.name);
                }
                const auto career = rowsOf(page, id, true);
                ASSERT_EQ(career.size(), 1u) << p.page;
                EXPECT_EQ(career[0][0], "Career");
                // The counts summed over the lines.
                for (const char* count : pitched ? std::vector<const char*>{"G", "W", "ER", "SO"}
                                                 : std::vector<const char*>{"G", "AB", "H", "HR"}) {
                    const std::size_t c = columnOf(page, id, count);
                    ASSERT_NE(c, std::string::npos) << count;
                    long sum = 0;
                    for (const auto& line : lines) {
                        sum += std::stol(line[c]);
                    }
                    EXPECT_EQ(std::to_string(sum), career[0][c]) << p.page << " " << count;
                }
                // The rates from the sums, as the career export works them out.
                const domain::SeasonExport exported = domain::careerExport({*p.career});
                const domain::ExportTable& table = pitched ? exported.pitching : exported.batting;
                auto exportedValue = [&](const std::string& column) {
                    const auto at = std::find(table.header.begin(), table.header.end(), column);
                    return table.rows.at(0).at(static_cast<std::size_t>(at - table.header.begin()));
                };
                for (const std::string& rate :
                     pitched ? std::vector<std::string>{"ERA"}
                             : std::vector<std::string>{"AVG", "OBP", "SLG"}) {
                    const std::string expected =
                        pitched ? eraShown(exportedValue(rate), readInnings(exportedValue("IP")))
                                : pointText(exportedValue(rate));
                    EXPECT_EQ(career[0][columnOf(page, id, rate)], expected)
                        << p.page << " " << rate;
                }
                both += !pitched && lines.size() == 2;
                pitchers += pitched;
            }
        }
    }
    EXPECT_GT(both, 20);
    EXPECT_GT(pitchers, 5);
    EXPECT_EQ(siteFiles(readLeague(s.files)), s.after);
    EXPECT_GT(none, 0);
}

TEST(SiteInputs, TheClosedSeasonsAndTheRegisterChangeTheDigest) {
    TwoSeasons& s = seasons();
    const std::string first = inputsDigest(s.files, {}, "1.0");
    const std::string team = domain::seasonFolderName("tlx01.dat", "2026") +
                             plainFileName(teamFileName("", "", domain::sampleTeamNames().front()));
    const std::string bytes = s.files.readWhole(team);
    std::string changed = bytes;
    changed.back() = static_cast<char>(changed.back() ^ 1);
    s.files.writeFile(team, changed);
    EXPECT_NE(inputsDigest(s.files, {}, "1.0"), first);
    s.files.writeFile(team, bytes);
    EXPECT_EQ(inputsDigest(s.files, {}, "1.0"), first);
    const std::string reg(domain::PlayerRegister::FileName);
    const bool had = s.files.probe(reg);
    const std::string kept = had ? s.files.readWhole(reg) : "";
    s.files.writeFile(reg, kept + "999,current,BAYPORT,Last,First,,1\n");
    EXPECT_NE(inputsDigest(s.files, {}, "1.0"), first);
    if (had) {
        s.files.writeFile(reg, kept);
    } else {
        s.files.remove(reg);
    }
    EXPECT_EQ(inputsDigest(s.files, {}, "1.0"), first);
}

} // namespace
} // namespace il::site

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "domain/league/SeasonExport.h"
#include "domain/season/SeasonFileUpdate.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "site/GameSummary.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/Leaders.h"
#include "site/League.h"
#include "site/NumberStyle.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/ResultsFeed.h"
#include "site/Site.h"
#include "site/SiteInputs.h"
#include "site/SiteSettings.h"
#include "site/Standings.h"
#include "support/FakeEnvironment.h"

namespace il::site {
namespace {

struct League {
    // The steps build on each other: the folder, then the teams in it, then a season played by
    // those teams. Without a season, games stays 0.
    explicit League(bool played) : files(store, env, "league") {
        store.addFolder("league");
        domain::writeSampleLeague(files);
        if (played) {
            games = domain::playSampleSeason(files, domain::sampleTeamNames());
        }
    }
    // Declared before files, which is constructed from the store and the environment.
    MemoryFileStore store;
    FakeEnvironment env;
    Files files;
    int games = 0;
};

TEST(SiteText, EscapesSlugsAndRelativeLinks) {
    EXPECT_EQ(escaped("O'Neil & <Sons> \"Jr\""), "O&#39;Neil &amp; &lt;Sons&gt; &quot;Jr&quot;");
    EXPECT_EQ(escaped("plain"), "plain");
    // Every special character at every place of a text longer than the eight bytes looked at
    // at once, alone and among others.
    const std::string plain = "abcdefghijklmnopqrstuvwxyz";
    const std::pair<char, const char*> specials[] = {
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};
    for (std::size_t at = 0; at < plain.size(); ++at) {
        for (const auto& [c, reference] : specials) {
            std::string text = plain;
            text[at] = c;
            EXPECT_EQ(escaped(text), plain.substr(0, at) + reference + plain.substr(at + 1))
                << c << " at " << at;
        }
    }
    EXPECT_EQ(escaped("12345678<2345678&"), "12345678&lt;2345678&amp;");
    EXPECT_EQ(escaped("\x80\xC3\xA9\xFF ASCII and beyond"), "\x80\xC3\xA9\xFF ASCII and beyond");
    EXPECT_EQ(fromCodes("  Ren\x82  "), "Ren\xC3\xA9"); // code 130 is e with an acute accent
    // Letters beyond ASCII are spelt in it, as a reader types the address.
    const std::pair<const char*, const char*> slugs[] = {
        {"St. Louis", "st-louis"},
        {"CLUB 01", "club-01"},
        {"--", "x"},
        {"Ren\xC3\xA9", "rene"},
        {"Pe\xC3\xB1"
         "a",
         "pena"},
        {"Jos\xC3\xA9", "jose"},
        {"\xC3\x91\xC3\x91\xC3\x91", "nnn"},
        {"Stra\xC3\x9F"
         "e",
         "strasse"},
        {"\xC3\x86sir \xC3\x98rn", "aesir-orn"},
        {"caf\xC3\xA9 \xE2\x99\xA5 bar", "cafe-bar"}, // a sign, not a letter: a gap
        {"bad \xC3 byte", "bad-byte"},                // not UTF-8: a gap
    };
    for (const auto& [text, slug] : slugs) {
        EXPECT_EQ(slugOf(text), slug) << text;
    }
    // Every letter the team files can hold (the code page's accented Latin and Greek) is spelt.
    std::vector<int> letters;
    for (int code = 128; code <= 154; ++code) {
        letters.push_back(code);
    }
    for (int code : {159, 160, 161, 162, 163, 164, 165, 166, 167}) {
        letters.push_back(code);
    }
    for (int code = 224; code <= 238; ++code) {
        if (code != 236) { // the sign for infinity
            letters.push_back(code);
        }
    }
    for (int code : letters) {
        const std::string letter = fromCodes(std::string(1, static_cast<char>(code)));
        EXPECT_NE(slugOf(letter), "x") << "code " << code << " " << letter;
    }
    struct Link {
        const char *from, *to, *link;
    };
    const Link links[] = {{"index.html", "teams/a.html", "teams/a.html"},
                          {"teams/a.html", "teams/b.html", "b.html"},
                          {"teams/a.html", "players/p.html", "../players/p.html"},
                          {"games/g.html", "index.html", "../index.html"},
                          {"teams/a.html", "style.css", "../style.css"}};
    for (const Link& l : links) {
        EXPECT_EQ(linkFrom(l.from, l.to), l.link) << l.from << " -> " << l.to;
    }
}

// A player of a hand-made team: his export row's name and number.
SitePlayer namedPlayer(const std::string& last, const std::string& first,
                       const std::string& number) {
    static const auto columns = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"team", "last", "first", "number", "position", "bats", "throws"});
    SitePlayer p;
    p.batting = {columns, {"", last, first, number, "", "", ""}};
    p.name = first + " " + last;
    return p;
}

// Page names come from the names alone: players of one name on a team are told apart by their
// numbers, teams of one spelling by their own names; neither by the order of the league list
// or the roster, so that no address moves when the list is ordered otherwise.
TEST(SitePages, NamesThatClashAreToldApartWhateverTheOrder) {
    auto league = [](bool reversed) {
        SiteLeague l;
        for (const char* name : {"ST. LOUIS", "ST LOUIS", "RIVERTON"}) {
            SiteTeam& t = l.teams.emplace_back();
            t.name = name;
            t.players = {namedPlayer("Smith", "John", "7"), namedPlayer("Smith", "John", "12"),
                         namedPlayer("Pe\xC3\xB1"
                                     "a",
                                     "Jos\xC3\xA9", "3")};
            if (reversed) {
                std::reverse(t.players.begin(), t.players.end());
            }
        }
        if (reversed) {
            std::reverse(l.teams.begin(), l.teams.end());
        }
        namePages(l);
        std::map<std::string, std::string> pages; // team, or team and player, to its page
        for (const SiteTeam& t : l.teams) {
            pages[t.name] = t.page;
            for (const SitePlayer& p : t.players) {
                pages[t.name + " " + p.name + " " + p.batting["number"]] = p.page;
            }
        }
        return pages;
    };
    const std::map<std::string, std::string> pages = league(false);
    EXPECT_EQ(league(true), pages);
    std::set<std::string> distinct;
    for (const auto& [who, page] : pages) {
        EXPECT_TRUE(distinct.insert(page).second) << page << " twice";
    }
    EXPECT_EQ(pages.at("RIVERTON"), "teams/riverton.html");
    EXPECT_EQ(pages.at("RIVERTON Jos\xC3\xA9 Pe\xC3\xB1"
                       "a 3"),
              "players/riverton-pena-jose.html");
    EXPECT_EQ(pages.at("RIVERTON John Smith 7"), "players/riverton-smith-john-7.html");
    EXPECT_EQ(pages.at("RIVERTON John Smith 12"), "players/riverton-smith-john-12.html");
    EXPECT_TRUE(pages.at("ST LOUIS").starts_with("teams/st-louis-")) << pages.at("ST LOUIS");
}

// A batter of a hand-made team: the export's batting columns, `counts` set and the rest 0.
SitePlayer batter(const std::string& last, const std::map<std::string, std::string>& counts) {
    static const auto columns =
        std::make_shared<const std::vector<std::string>>(domain::SeasonExport().batting.header);
    SitePlayer p = namedPlayer(last, "A", "1");
    p.batting.columns = columns;
    p.batting.values.resize(columns->size(), "0");
    for (std::size_t i = 0; i < columns->size(); ++i) {
        auto given = counts.find((*columns)[i]);
        if (given != counts.end()) {
            p.batting.values[i] = given->second;
        }
    }
    return p;
}

// A board shows the first five and everyone tied with the last of them, each tie ranked
// "T-" and the place shared; the rank is taken from the unrounded figure, so that 1 for 3
// leads 333 for 1000 though both show .333.
TEST(SiteLeaders, TiesAtTheCutAreAllShownAndRankedOnTheUnroundedFigure) {
    SiteLeague league;
    SiteTeam& team = league.teams.emplace_back();
    team.name = "BAYPORT";
    int n = 0;
    for (const char* hr : {"4", "8", "9", "4", "5", "8", "1", "4"}) {
        team.players.push_back(batter("HR" + std::to_string(++n), {{"HR", hr}}));
    }
    team.players.push_back(batter("MANY", {{"AB", "1000"}, {"H", "333"}, {"AVG", ".333"}}));
    team.players.push_back(batter("FEW", {{"AB", "3"}, {"H", "1"}, {"AVG", ".333"}}));
    const std::vector<LeaderBoard> boards = leaderBoards(league);
    auto board = [&](const std::string& id) {
        std::vector<std::pair<std::string, std::string>> shown; // rank, name
        for (const LeaderBoard& b : boards) {
            if (b.id == id) {
                for (const Leader& l : b.leaders) {
                    shown.emplace_back(l.rank, l.player->batting["last"] + " " + l.value);
                }
            }
        }
        return shown;
    };
    using Shown = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(board("leaders-hr"), (Shown{{"1", "HR3 9"},
                                          {"T-2", "HR2 8"},
                                          {"T-2", "HR6 8"},
                                          {"4", "HR5 5"},
                                          {"T-5", "HR1 4"},
                                          {"T-5", "HR4 4"},
                                          {"T-5", "HR8 4"}}));
    const Shown avg = board("leaders-avg");
    ASSERT_GE(avg.size(), 2u);
    EXPECT_EQ(avg[0], (std::pair<std::string, std::string>{"1", "FEW .333"}));
    EXPECT_EQ(avg[1], (std::pair<std::string, std::string>{"2", "MANY .333"}));
    // The index shows the rank in a column of its own.
    const std::string index = indexPage(league);
    EXPECT_NE(index.find(">Rank</th>"), std::string::npos);
    EXPECT_NE(index.find(">T-5</th>"), std::string::npos);
}

TEST(SiteStandings, PercentageAndGamesBehindFromTheJournals) {
    SiteLeague league;
    league.teams.resize(3);
    auto games = [](SiteTeam& t, int won, int lost, int tied) {
        // Result 1 is a win, 2 a loss and 3 a tie, which is how the inner loop picks its count.
        for (int r : {1, 2, 3}) {
            for (int n = 0; n < (r == 1 ? won : r == 2 ? lost : tied); ++n) {
                TeamGame g;
                g.game.gameResult = r;
                t.games.push_back(g);
            }
        }
    };
    // The teams are entered out of order, so the table has to sort them.
    league.teams[0].name = "THIRD";
    games(league.teams[0], 3, 6, 0);
    league.teams[1].name = "FIRST";
    games(league.teams[1], 6, 2, 1);
    league.teams[2].name = "SECOND";
    games(league.teams[2], 5, 2, 0);
    const std::vector<Standing> table = standings(league);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].team->name, "FIRST");
    // 6 wins out of 8 decided games. The tie is left out; counted as a game it would give 6 / 9,
    // or .667.
    EXPECT_EQ(table[0].percentage, ".750");
    EXPECT_EQ(table[0].gamesBehind, "-");
    EXPECT_EQ(table[0].tied, 1);
    EXPECT_EQ(table[1].team->name, "SECOND");
    EXPECT_EQ(table[1].percentage, ".714");
    EXPECT_EQ(table[1].gamesBehind, "0.5");
    EXPECT_EQ(table[2].percentage, ".333");
    // Half the sum of the differences in wins and losses against the leader: ((6 - 3) + (6 - 2)) /
    // 2 = 3.5.
    EXPECT_EQ(table[2].gamesBehind, "3.5");
}

// The body rows of table `id` on `page`, each cell's text (a link's text for a linked cell).
std::vector<std::vector<std::string>> rowsOf(const std::string& page, const std::string& id) {
    const std::size_t table = page.find("<table id=\"" + id + "\"");
    const std::size_t body = page.find("<tbody>", table);
    const std::size_t end = page.find("</tbody>", body);
    std::vector<std::vector<std::string>> rows;
    if (table == std::string::npos || body == std::string::npos) {
        return rows;
    }
    const std::regex row("<tr>(.*?)</tr>");
    const std::regex cell("<t[hd][^>]*>(?:<a [^>]*>)?([^<]*)(?:</a>)?</t[hd]>");
    const std::string part = page.substr(body, end - body);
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

// A journal game of a hand-made team: its date, place, score and the result the score gives.
TeamGame playedGame(const std::string& date, bool home, int runs, int against) {
    TeamGame g;
    g.game.date = date;
    g.opponent = "OUTSIDERS";
    g.game.opponent = "OUTSIDERS";
    g.game.homeOrVisitor = home ? 1 : 2;
    g.game.gameResult = runs > against ? 1 : runs < against ? 2 : 3;
    g.game.gameInnings = g.game.standardInnings = 9;
    domain::at(g.game.lineTotals, domain::LineRow::Runs) = runs;
    domain::at(g.game.lineTotals, domain::LineRow::OpponentRuns) = against;
    return g;
}

// A player of a hand-made team with the given season counts in both export tables.
SitePlayer seasonPlayer(const std::string& last, const std::map<std::string, std::string>& batting,
                        const std::map<std::string, std::string>& pitching) {
    static const domain::SeasonExport tables;
    static const auto battingColumns =
        std::make_shared<const std::vector<std::string>>(tables.batting.header);
    static const auto pitchingColumns =
        std::make_shared<const std::vector<std::string>>(tables.pitching.header);
    SitePlayer p = namedPlayer(last, "A", "1");
    auto row = [](const auto& columns, const std::map<std::string, std::string>& counts) {
        ExportRow r{columns, std::vector<std::string>(columns->size(), "0")};
        for (std::size_t i = 0; i < columns->size(); ++i) {
            auto given = counts.find((*columns)[i]);
            r.values[i] = given != counts.end() ? given->second : i < IdentityColumns ? "" : "0";
        }
        return r;
    };
    p.batting = row(battingColumns, batting);
    p.batting.values[1] = last;
    p.pitching = row(pitchingColumns, pitching);
    return p;
}

// The standings' columns worked by hand for a fixture of three teams: one with eleven games
// added out of their order (so that the last ten, the streak and the home and away records
// must go by date), one of three games, and one whose season the journal does not hold (its
// W-L its pitchers', its runs the team file's).
TEST(SiteStandings, EveryColumnAgainstAHandWorkedFixture) {
    SiteLeague league;
    league.teams.resize(3);
    SiteTeam& a = league.teams[0];
    a.name = "ALDEN";
    // date, home, runs, against: W L W T W L W L W W W by date.
    const std::vector<TeamGame> byDate = {
        playedGame("2026-04-01", true, 5, 3), playedGame("2026-04-02", false, 2, 4),
        playedGame("2026-04-03", true, 6, 1), playedGame("2026-04-04", false, 3, 3),
        playedGame("2026-04-05", true, 1, 0), playedGame("2026-04-06", false, 0, 2),
        playedGame("2026-04-07", true, 7, 5), playedGame("2026-04-08", false, 4, 6),
        playedGame("2026-04-09", true, 2, 1), playedGame("2026-04-10", false, 8, 3),
        playedGame("2026-04-11", true, 3, 2)};
    for (std::size_t i : {10u, 3u, 0u, 7u, 1u, 9u, 2u, 5u, 8u, 4u, 6u}) { // as they were added
        a.games.push_back(byDate[i]);
    }
    SiteTeam& b = league.teams[1];
    b.name = "BRANT";
    b.games = {playedGame("2026-04-01", false, 1, 0), playedGame("2026-04-02", true, 2, 1),
               playedGame("2026-04-03", false, 0, 5)};
    SiteTeam& c = league.teams[2];
    c.name = "CORLISS";
    c.totalsBeforeJournal = true;
    c.players = {seasonPlayer("ONE", {{"R", "12"}}, {{"W", "4"}, {"L", "2"}, {"ER", "9"}}),
                 seasonPlayer("TWO", {{"R", "8"}}, {{"W", "1"}, {"L", "1"}, {"ER", "6"}})};
    namePages(league);
    pairGames(league);

    const std::vector<std::vector<std::string>> want = {
        // Team, W, L, T, PCT, GB, Home, Away, L10, Strk, RS, RA, Diff, X-W-L
        // ALDEN: RS 41, RA 30; 10 x 41^1.83 / (41^1.83 + 30^1.83) = 6.39.
        {"ALDEN", "7", "3", "1", ".700", "-", "6-0", "1-3-1", "6-3-1", "W3", "41", "30", "+11",
         "6-4"},
        // BRANT: 3 x 3^1.83 / (3^1.83 + 6^1.83) = 0.66; (7 - 2 + 1 - 3) / 2 = 1.5 behind.
        {"BRANT", "2", "1", "0", ".667", "1.5", "1-0", "1-1", "2-1", "L1", "3", "6", "-3", "1-2"},
        // CORLISS: the team file's W, L and R; no runs allowed (it keeps earned runs only).
        {"CORLISS", "5", "3", "-", ".625", "1", "-", "-", "-", "-", "20", "-", "-", "-"},
    };
    const std::string index = indexPage(league);
    EXPECT_EQ(rowsOf(index, "standings"), want);
    EXPECT_NE(index.find("The season through 2026-04-11."), std::string::npos);
    EXPECT_NE(index.find("CORLISS: the game journal does not hold the season, so W and L are the "
                         "pitchers' wins and losses"),
              std::string::npos);
}

// A table's head is written as its own columns say, whatever table of the same kind was
// written before it: a head written again is the one made for the same id, caption and columns.
TEST(SiteTables, EachHeadIsItsOwnTablesAfterOthersOfItsKind) {
    Table a;
    a.id = "season-batting";
    a.caption = "Season batting";
    a.columns = {{"Player", "", false}, {"AB", "At bats", true}};
    a.rows = {{text("Ann"), figure("3")}};
    Table b = a;
    b.columns[1].title = "Times at bat";
    Table c = a;
    c.columns[1].lowerIsBetter = true;
    Table d = a;
    d.sortable = true;
    std::string first;
    appendTable(first, a);
    for (const Table* t : {&b, &a, &c, &d, &a}) {
        std::string out;
        appendTable(out, *t);
        EXPECT_EQ(out.find("title=\"Times at bat\"") != std::string::npos, t == &b) << out;
        EXPECT_EQ(out.find("data-sort=\"low\"") != std::string::npos, t == &c) << out;
        EXPECT_EQ(out.find("sortable") != std::string::npos, t == &d) << out;
        if (t == &a) {
            EXPECT_EQ(out, first);
        }
    }
}

TEST(SiteNumbers, OneStyleForAveragesPercentagesAndErasWithoutInnings) {
    EXPECT_EQ(thousandthsShown(244), ".244");
    EXPECT_EQ(thousandthsShown(5), ".005");
    EXPECT_EQ(thousandthsShown(1000), "1.000");
    EXPECT_EQ(percentageShown(3, 2), ".600");
    EXPECT_EQ(percentageShown(2, 1), ".667");
    EXPECT_EQ(percentageShown(0, 0), ".000");
    EXPECT_EQ(percentageShown(4, 0), "1.000");
    EXPECT_EQ(pointText("0.244"), ".244");
    EXPECT_EQ(eraShown("0.00", Innings{0, 0}), "-"); // a run in no innings: no figure
    EXPECT_EQ(eraShown(".500", Innings{18, 0}), "0.500");
    EXPECT_EQ(eraShown("3.85", Innings{7, 0}), "3.85");
    // 3 earned runs in 7 innings of 9: 3.857..., which the team data base cuts to 3.85.
    EXPECT_EQ(eraRoundedWhereItDiffers("3.85", 3, 9, Innings{7, 0}), "3.86");
    EXPECT_EQ(eraRoundedWhereItDiffers("4.50", 4, 9, Innings{8, 0}), "");
    EXPECT_EQ(eraRoundedWhereItDiffers("0.00", 1, 9, Innings{0, 0}), "");
    EXPECT_EQ(recordShown(12, 8), "12-8");
    EXPECT_EQ(recordShown(1, 3, 1), "1-3-1");
}

// A pitcher's side of a game: his slot's decision and start, and the innings he pitched.
void pitcherLine(TeamGame& g, domain::Slot slot, domain::PitcherColumn decision, bool started,
                 float innings) {
    domain::pitcher(g.lines, slot, domain::PitcherColumn::G) = 1;
    if (decision != domain::PitcherColumn::G) {
        domain::pitcher(g.lines, slot, decision) = 1;
    }
    domain::pitcher(g.lines, slot, domain::PitcherColumn::GS) = started ? 1 : 0;
    g.lines.PitcherInnings[slot] = innings;
}

// The game page leads with the score, the winner first and the innings beyond the standard;
// the decisions follow the line score with the records after the game (counted by date, not
// by the order the games were added), the starting pitcher heads his side's pitching, and the
// questions of a game whose figures do not agree are listed.
TEST(SiteGamePage, ScoreFirstDecisionsWithRecordsStarterFirstAndTheQuestions) {
    using domain::PitcherColumn;
    SiteLeague league;
    league.teams.resize(2);
    SiteTeam& lakeview = league.teams[0];
    lakeview.name = "LAKEVIEW";
    lakeview.players = {namedPlayer("Closer", "Cy", "1"), namedPlayer("Relief", "Ray", "2"),
                        namedPlayer("Starter", "Stan", "3")};
    SiteTeam& bayport = league.teams[1];
    bayport.name = "BAYPORT";
    bayport.players = {namedPlayer("Loser", "Lou", "1")};
    // Lakeview's side, added after a game of a later day in which Ray Relief lost, and a game of
    // an earlier day in which he won.
    TeamGame later = playedGame("2026-05-03", true, 1, 2);
    pitcherLine(later, 2, PitcherColumn::L, false, 1.0f);
    TeamGame earlier = playedGame("2026-04-20", true, 5, 2);
    pitcherLine(earlier, 2, PitcherColumn::W, false, 2.0f);
    TeamGame home = playedGame("2026-05-01", true, 4, 3);
    home.opponent = "BAYPORT";
    home.game.opponent = "BAYPORT";
    home.game.gameInnings = 12;
    home.game.lineScore[domain::index(domain::LineRow::Runs)] = {0, 0, 0, 1, 0, 0,
                                                                 2, 0, 0, 0, 0, 1};
    pitcherLine(home, 3, PitcherColumn::G, true, 8.0f);
    pitcherLine(home, 2, PitcherColumn::W, false, 3.0f);
    pitcherLine(home, 1, PitcherColumn::S, false, 1.0f);
    lakeview.games = {later, home, earlier};
    TeamGame visitor = playedGame("2026-05-01", false, 3, 4);
    visitor.opponent = "LAKEVIEW";
    visitor.game.opponent = "LAKEVIEW";
    visitor.game.gameInnings = 12;
    pitcherLine(visitor, 1, PitcherColumn::L, true, 11.2f);
    bayport.games = {visitor};
    namePages(league);
    pairGames(league);

    const SiteGame* game = nullptr;
    for (const SiteGame& g : league.games) {
        game = g.visitorSide && g.homeSide ? &g : game;
    }
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(scoreHeading(*game), "LAKEVIEW 4, BAYPORT 3 (12 inn.)");
    const std::string page = gamePage(league, *game);
    EXPECT_NE(page.find("<h1>LAKEVIEW 4, BAYPORT 3 (12 inn.)</h1>"), std::string::npos);
    EXPECT_EQ(rowsOf(page, "score"), (std::vector<std::vector<std::string>>{
                                         {"BAYPORT", "3", "0", "0"}, {"LAKEVIEW", "4", "0", "0"}}));
    const std::size_t lineScore = page.find("<table id=\"line-score\"");
    const std::size_t decisions = page.find("<p class=\"decisions\">");
    ASSERT_NE(decisions, std::string::npos);
    EXPECT_LT(lineScore, decisions);
    const std::string told = page.substr(decisions, page.find("</p>", decisions) - decisions);
    const std::regex tags("<[^>]*>");
    EXPECT_EQ(std::regex_replace(told, tags, ""),
              "W: Ray Relief (2-0); L: Lou Loser (0-1); S: Cy Closer (1)");
    const std::vector<std::vector<std::string>> pitching = rowsOf(page, "pitching-home");
    ASSERT_EQ(pitching.size(), 3u);
    EXPECT_EQ(pitching[0][0], "Stan Starter");
    EXPECT_EQ(pitching[0][2], "1"); // GS
    EXPECT_EQ(pitching[1][0], "Cy Closer");
    // The hand-made lines hold no batter: the runs rows do not agree with the players' runs.
    EXPECT_EQ(page.find("class=\"proof proven\""), std::string::npos);
    EXPECT_NE(page.find("<h2>Questions</h2>"), std::string::npos);
    EXPECT_NE(page.find("<li>LAKEVIEW, runs row (the batters&#39; runs add up to the line "
                        "score&#39;s Runs row): batters&#39; R 0, Runs row 4</li>"),
              std::string::npos);
}

// Two sides whose scores disagree are still one game: one page, whose questions say where.
TEST(SiteGamePage, SidesWhoseScoresDisagreeShareOnePageThatAsksWhy) {
    SiteLeague league;
    league.teams.resize(2);
    league.teams[0].name = "LAKEVIEW";
    league.teams[1].name = "BAYPORT";
    using domain::LineRow;
    TeamGame home = playedGame("2026-05-01", true, 4, 3);
    home.opponent = home.game.opponent = "BAYPORT";
    home.game.lineScore[domain::index(LineRow::Runs)] = {4};
    home.game.lineScore[domain::index(LineRow::OpponentRuns)] = {3};
    TeamGame visitor = playedGame("2026-05-01", false, 2, 4); // the visitors' scorer has 2
    visitor.opponent = visitor.game.opponent = "LAKEVIEW";
    visitor.game.lineScore[domain::index(LineRow::Runs)] = {2};
    visitor.game.lineScore[domain::index(LineRow::OpponentRuns)] = {4};
    league.teams[0].games = {home};
    league.teams[1].games = {visitor};
    namePages(league);
    pairGames(league);
    ASSERT_EQ(league.games.size(), 1u);
    const std::string page = gamePage(league, league.games[0]);
    EXPECT_NE(page.find("<li>Both sides, other side&#39;s runs (each side&#39;s Opp. Runs row is "
                        "the other side&#39;s Runs row, inning by inning): inning 1: "
                        "LAKEVIEW&#39;s Opp. Runs 3, BAYPORT&#39;s Runs 2</li>"),
              std::string::npos)
        << page;
    EXPECT_EQ(visitorRuns(league.games[0]), 2); // each side's runs as its own scorer has them
    EXPECT_EQ(homeRuns(league.games[0]), 4);
}

TEST(Site, EveryGameOnePageBothSidesAndTheSameBytesEveryTime) {
    League played(true);
    const SiteLeague league = readLeague(played.files);
    EXPECT_EQ(static_cast<int>(league.games.size()), played.games);
    for (const SiteGame& g : league.games) {
        ASSERT_TRUE(g.visitorSide && g.homeSide) << g.page;
        EXPECT_EQ(g.visitorSide->page, g.page);
        EXPECT_EQ(g.homeSide->page, g.page);
        EXPECT_EQ(domain::at(g.visitorSide->game.lineTotals, domain::LineRow::Runs),
                  domain::at(g.homeSide->game.lineTotals, domain::LineRow::OpponentRuns));
    }
    const std::map<std::string, std::string> files = siteFiles(league);
    const std::size_t players = [&] {
        std::size_t n = 0;
        for (const SiteTeam& t : league.teams) {
            EXPECT_FALSE(t.totalsBeforeJournal) << t.name;
            EXPECT_EQ(t.teamGames, static_cast<int>(t.games.size()));
            n += t.players.size();
        }
        return n;
    }();
    // style.css, sort.js, search.js, index.html, results.html, history.html, players.html,
    // qualified.html, results.xml and sitemap.xml, beside a page for each team, player and game.
    EXPECT_EQ(files.size(), 10 + league.teams.size() + players + league.games.size());
    for (const auto& [path, text] : files) {
        if (path.ends_with(".html")) {
            EXPECT_EQ(text.rfind("<!DOCTYPE html>", 0), 0u) << path;
            EXPECT_EQ(text.find("http"), std::string::npos) << path << " names an outside address";
        }
        // The sample league's games are played by the rules: every one of them proves.
        if (path.starts_with("games/")) {
            EXPECT_NE(text.find("<p class=\"proof proven\">"), std::string::npos) << path;
        }
    }
    EXPECT_EQ(siteFiles(readLeague(played.files)), files);
}

TEST(Site, ASeasonBeforeTheJournalShowsItsStoredTotalsAndNamesAreEscapedUtf8) {
    League stored(false);
    const std::string team = domain::sampleTeamNames().front();
    const std::string file = teamFileName("", "", team);
    TeamFileImage image = TeamFileImage::load(stored.files, file);
    RosterEntry entry = image.rosterEntry(1);
    const int block = entry.blockStart();
    entry.FirstName = "Ren\x82<b>&";
    image.setRosterEntry(1, entry);
    auto header = image.view<PlayerHeader>(block);
    // The first name is held in the roster entry and in the player's own header; both are changed
    // so that they agree.
    header.FirstName = entry.FirstName;
    image.setView(block, header);
    // The edits so far are in the image. Saving puts them into the files that readLeague reads
    // next.
    image.save(stored.files);

    const SiteLeague league = readLeague(stored.files);
    const SiteTeam& first = league.teams.front();
    EXPECT_TRUE(first.totalsBeforeJournal);
    EXPECT_TRUE(first.games.empty());
    EXPECT_GT(first.teamGames, 0); // the most games any player has
    const std::map<std::string, std::string> files = siteFiles(league);
    const std::string& page = files.at(first.page);
    EXPECT_NE(page.find("season totals were kept before its game journal"), std::string::npos);
    // Byte 0x82 has become the two UTF-8 bytes of the accented e, and the tag in the name is shown
    // as text.
    EXPECT_NE(page.find("Ren\xC3\xA9&lt;b&gt;&amp;"), std::string::npos);
    EXPECT_EQ(page.find("<b>&"), std::string::npos);
    const std::string& player = files.at(first.players.front().page);
    EXPECT_NE(player.find("stored totals, kept before the game journal began"), std::string::npos);
    EXPECT_NE(player.find("The journal holds no game of his."), std::string::npos);
}

// The cells of the footer row of table `id` on `page`, by heading.
std::map<std::string, std::string> footerOf(const std::string& page, const std::string& id) {
    const std::size_t table = page.find("<table id=\"" + id + "\"");
    const std::size_t end = page.find("</table>", table);
    const std::size_t foot = page.find("<tfoot>", table);
    if (table == std::string::npos || foot > end) {
        return {};
    }
    const std::regex cell("<t[hd][^>]*>(?:<a [^>]*>)?([^<]*)(?:</a>)?</t[hd]>");
    auto cells = [&](std::size_t from, std::size_t to) {
        std::vector<std::string> texts;
        const std::string part = page.substr(from, to - from);
        for (auto it = std::sregex_iterator(part.begin(), part.end(), cell);
             it != std::sregex_iterator(); ++it) {
            texts.push_back((*it)[1]);
        }
        return texts;
    };
    const std::vector<std::string> headings = cells(table, page.find("</thead>", table));
    const std::vector<std::string> totals = cells(foot, end);
    std::map<std::string, std::string> named;
    for (std::size_t i = 0; i < headings.size() && i < totals.size(); ++i) {
        named[headings[i]] = totals[i];
    }
    return named;
}

// A game where two pitchers who did not bat fielded, one with an error and one with two
// assists: both are in the box with their fielding, so that its totals are the game's, the
// line score's E and the journal's A.
TEST(SiteGamePage, PitchersWhoDidNotBatKeepTheirFieldingInTheBox) {
    using domain::BatterColumn;
    using domain::LineRow;
    using domain::PitcherColumn;
    League league(false);
    const std::string team = domain::sampleTeamNames().front();
    GameState g;
    g.TeamFileName = teamFileName("", "", team);
    g.TeamName = team;
    g.OpponentName = "OUTSIDERS";
    g.HomeOrVisitor = 1;
    g.GameInnings = 9;
    g.StandardInnings = 9;
    g.GameResult = 1;
    g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True;
    g.RosterCount =
        static_cast<float>(TeamFileImage::load(league.files, g.TeamFileName).roster().size());
    auto bat = [&](domain::Slot slot, BatterColumn c) -> std::int16_t& {
        return domain::batter(g, slot, c);
    };
    // Two batters: one error and 24 put-outs between them, an assist.
    bat(1, BatterColumn::G) = bat(2, BatterColumn::G) = 1;
    bat(1, BatterColumn::AB) = bat(2, BatterColumn::AB) = 4;
    bat(1, BatterColumn::H) = 2;
    bat(1, BatterColumn::R) = 1;
    bat(1, BatterColumn::PO) = 10;
    bat(2, BatterColumn::PO) = 14;
    bat(2, BatterColumn::A) = 1;
    bat(2, BatterColumn::E) = 1;
    // Two pitchers with no batting line: an error, and two assists and three put-outs.
    const domain::Slot starter = 3;
    const domain::Slot reliever = 4;
    bat(starter, BatterColumn::E) = 1;
    bat(reliever, BatterColumn::A) = 2;
    bat(reliever, BatterColumn::PO) = 3;
    for (domain::Slot p : {starter, reliever}) {
        domain::pitcher(g, p, PitcherColumn::G) = 1;
        domain::pitcher(g, p, PitcherColumn::H) = 2;
    }
    domain::pitcher(g, starter, PitcherColumn::GS) = 1;
    domain::pitcher(g, starter, PitcherColumn::W) = 1;
    g.PitcherInnings[starter] = 6.0f;
    g.PitcherInnings[reliever] = 3.0f;
    domain::lineScore(g, LineRow::Runs, 1) = 1;
    domain::lineTotal(g, LineRow::Runs) = 1;
    domain::lineTotal(g, LineRow::Hits) = 2;
    domain::lineTotal(g, LineRow::Errors) = 2;
    for (BatterColumn c : domain::AllBatterColumns) {
        for (domain::Slot slot = 1; slot <= 4; ++slot) {
            g.BatterTotals[domain::index(c)] =
                static_cast<std::int16_t>(g.BatterTotals[domain::index(c)] + bat(slot, c));
        }
    }
    domain::addGameToTeamFile(league.files, g, "2026-04-07");

    const SiteLeague site = readLeague(league.files);
    ASSERT_EQ(site.games.size(), 1u);
    const domain::JournalGame& journal = site.games[0].homeSide->game;
    int journalAssists = 0;
    for (const domain::JournalLine& line : journal.lines) {
        journalAssists += domain::at(line.batting, BatterColumn::A);
    }
    ASSERT_EQ(journalAssists, 3);
    const std::map<std::string, std::string> box =
        footerOf(gamePage(site, site.games[0]), "batting-home");
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.at("E"), std::to_string(domain::at(journal.lineTotals, LineRow::Errors)));
    EXPECT_EQ(box.at("A"), std::to_string(journalAssists));
    EXPECT_EQ(box.at("PO"), "27");
    EXPECT_EQ(box.at("AB"), "8");
}

// The league's name and address are kept beside the league list for the next run; what
// cannot head a page or be an address is refused, and a kept file's bad line passed over.
TEST(SiteSettings, KeptForTheNextRunAndCheckedBeforeUse) {
    League league(false);
    EXPECT_EQ(readSiteSettings(league.files), SiteSettings{});
    EXPECT_EQ(leagueTitle({}), "League");
    const SiteSettings kept{"Fenwick County League \xC3\xA9t\xC3\xA9", "https://example.org/l/"};
    keepSiteSettings(league.files, kept);
    EXPECT_EQ(readSiteSettings(league.files), kept);
    EXPECT_EQ(league.files.readWhole(SiteSettingsName),
              "title=Fenwick County League \xC3\xA9t\xC3\xA9\nbase-url=https://example.org/l/\n");
    EXPECT_EQ(settingsFrom("base-url=https://x.org\r\ntitle=two\tparts\nwho=me\n"),
              (SiteSettings{"", "https://x.org/"}));

    const std::pair<std::string, bool> titles[] = {
        {"Fenwick County League", true},
        {"", true},
        {std::string(TitleLimit, 'x'), true},
        {std::string(TitleLimit + 1, 'x'), false},
        {"two\nlines", false},
        {"a\ttab", false},
        {"bad \xC3 byte", false},
        {"overlong \xC0\xAF", false},
        {"surrogate \xED\xA0\x80", false},
        {"cut short \xE2\x82", false},
        {"euro \xE2\x82\xAC", true},
    };
    for (const auto& [title, good] : titles) {
        EXPECT_EQ(titleFault(title).empty(), good) << title;
    }
    const std::pair<const char*, bool> urls[] = {
        {"https://example.org/league/", true}, {"http://example.org", true},
        {"ftp://example.org/", false},         {"example.org", false},
        {"https://example.org/a b", false},    {"https://example.org/\"x", false},
        {"https://example.org/?q=1", false},   {"https://ex\xC3\xA9.org/", false},
    };
    for (const auto& [url, good] : urls) {
        EXPECT_EQ(baseUrlFault(url).empty(), good) << url;
    }
}

// The digest of a site's inputs changes with every file the pages are made from and with the
// settings and the program, and only with them.
TEST(SiteInputs, EveryInputChangesTheDigest) {
    League league(true);
    const std::string first = inputsDigest(league.files, {}, "1.0");
    EXPECT_EQ(inputsDigest(league.files, {}, "1.0"), first);
    EXPECT_NE(inputsDigest(league.files, {"A League", ""}, "1.0"), first);
    EXPECT_NE(inputsDigest(league.files, {"", "https://example.org/"}, "1.0"), first);
    EXPECT_NE(inputsDigest(league.files, {}, "1.1"), first);
    league.files.writeFile("notes.txt", "a file publish does not read");
    EXPECT_EQ(inputsDigest(league.files, {}, "1.0"), first);

    const std::string team = teamFileName("", "", domain::sampleTeamNames().front());
    const std::string journal = domain::journalFileName(team);
    const std::string lines = league.files.readWhole(journal);
    league.files.writeFile(journal, lines + "{}\n");
    EXPECT_NE(inputsDigest(league.files, {}, "1.0"), first);
    league.files.remove(journal);
    const std::string without = inputsDigest(league.files, {}, "1.0");
    EXPECT_NE(without, first);
    league.files.writeFile(journal, "");
    EXPECT_NE(inputsDigest(league.files, {}, "1.0"), without); // an empty journal is not none
    league.files.writeFile(journal, lines);
    EXPECT_EQ(inputsDigest(league.files, {}, "1.0"), first);
    std::string bytes = league.files.readWhole(team);
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    league.files.writeFile(team, bytes);
    EXPECT_NE(inputsDigest(league.files, {}, "1.0"), first);
}

// The feed holds the latest games, newest first, each with its score; the sitemap every page;
// both with relative addresses, or whole ones with the league's address.
TEST(SiteFeed, LatestGamesFirstAndAddressesRelativeOrWhole) {
    League played(true);
    SiteLeague league = readLeague(played.files);
    constexpr std::size_t Latest = 10;
    ASSERT_GT(league.games.size(), Latest);
    const std::string feed = resultsFeed(league, Latest);
    const std::regex entry("<entry>\n<title>([^<]*)</title>\n<id>([^<]*)</id>\n<updated>([^<]*)"
                           "</updated>\n<link href=\"([^\"]*)\"/>");
    std::vector<std::smatch> entries;
    for (auto i = std::sregex_iterator(feed.begin(), feed.end(), entry);
         i != std::sregex_iterator(); ++i) {
        entries.push_back(*i);
    }
    ASSERT_EQ(entries.size(), Latest);
    const SiteGame& latest = league.games.back();
    EXPECT_EQ(entries[0][4].str(), latest.page);
    EXPECT_EQ(entries[0][1].str(), scoreLine(latest));
    EXPECT_EQ(entries[0][2].str(), "urn:inningledger:" + latest.page);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_GE(entries[i - 1][3].str(), entries[i][3].str());
    }
    // The winner first: "LAKEVIEW 4, BAYPORT 3".
    const TeamGame& home = *latest.homeSide;
    const int runs = domain::at(home.game.lineTotals, domain::LineRow::Runs);
    const int against = domain::at(home.game.lineTotals, domain::LineRow::OpponentRuns);
    EXPECT_EQ(scoreLine(latest).rfind(runs >= against ? latest.homeName : latest.visitorName, 0),
              0u);

    const std::string relative = sitemap(league, {"index.html", "teams/bayport.html"});
    EXPECT_NE(relative.find("<loc>teams/bayport.html</loc>"), std::string::npos);
    league.settings.baseUrl = "https://example.org/league/";
    EXPECT_NE(sitemap(league, {"teams/bayport.html"})
                  .find("<loc>https://example.org/league/teams/bayport.html</loc>"),
              std::string::npos);
    EXPECT_NE(resultsFeed(league).find("<id>https://example.org/league/" + latest.page + "</id>"),
              std::string::npos);
    const std::string index = indexPage(league);
    EXPECT_NE(
        index.find("<meta property=\"og:url\" content=\"https://example.org/league/index.html\">"),
        std::string::npos);
}

} // namespace
} // namespace il::site

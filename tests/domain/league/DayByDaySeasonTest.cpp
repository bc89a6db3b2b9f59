/*
 * Enters a season of public day-by-day records into an empty league and checks that nothing is
 * lost or altered on the way. readDayByDay turns the CSV texts into game sides and importGames
 * writes them into team files; season tables, league check, proof and standings are then read back
 * from those files. The expected figures are summed separately, from the sides' player lines or
 * from the CSV text itself. Last, the games are exported and imported into a second empty league,
 * which must end up the same byte for byte. A second test follows one small made-up game column by
 * column.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/Csv.h"
#include "data/Innings.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/game/GameColumns.h"
#include "domain/league/DayByDayGames.h"
#include "domain/league/GameProof.h"
#include "domain/league/GamesExport.h"
#include "domain/league/GamesImport.h"
#include "domain/league/LeagueCheck.h"
#include "domain/league/SeasonExport.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "site/League.h"
#include "site/Standings.h"
#include "support/FakeEnvironment.h"
#include "support/TempFolder.h"

namespace il::domain {
namespace {

// A season of the public records: the excerpt kept with the tests, and the whole season when
// INNINGLEDGER_1872_DATA names its folder.
struct Records {
    std::string folder;
    // The texts of the files, not their paths. official is empty where the folder has no season
    // table.
    std::string playing, teams, people, official;
};

std::vector<Records> records() {
    std::vector<std::string> folders = {std::string(INNINGLEDGER_TEST_DATA_DIR) + "/1872"};
    // A variable that is set but empty counts as not set.
    if (const char* whole = std::getenv("INNINGLEDGER_1872_DATA"); whole && *whole) {
        folders.emplace_back(whole);
    }
    std::vector<Records> all;
    for (const std::string& f : folders) {
        Records r{f, test::readWholeFile(f + "/playing-1872.csv"),
                  test::readWholeFile(f + "/teams-1872.csv"),
                  test::readWholeFile(f + "/People-1872.csv"),
                  std::filesystem::exists(f + "/Teams-1872.csv")
                      ? test::readWholeFile(f + "/Teams-1872.csv")
                      : std::string()};
        all.push_back(std::move(r));
    }
    return all;
}

// A league folder that holds nothing but a team list without teams, so every team and player found
// in it later came in by an import. store and env are declared before files, which is built from
// them.
struct EmptyLeague {
    EmptyLeague() : files(store, env, "league") {
        store.addFolder("league");
        files.replaceWhole("tlx01.dat", LeagueTeamList().records());
    }
    // Every file's contents by path, so a file missing from one of two leagues shows as a
    // difference just as a changed byte does.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> all;
        for (const std::string& p : store.paths()) {
            all[p] = store.contents(p);
        }
        return all;
    }
    // Read from the list file at each call, so teams added by an import are included.
    std::vector<std::string> teams() { return LeagueTeamList::load(files, "tlx01.dat").names(); }
    MemoryFileStore store;
    FakeEnvironment env;
    Files files;
};

// A table of the records by column name.
struct Table {
    // The first row names the columns, so the text must have one, and data rows count from 1.
    explicit Table(const std::string& text) : rows(parseCsv(text)) {
        for (std::size_t i = 0; i < rows[0].size(); ++i) {
            at[rows[0][i]] = i;
        }
    }
    // Blank and negative cells count as 0: the records write -9 for a figure nobody kept, and
    // adding it in would spoil the sums.
    int count(std::size_t r, const std::string& column) const {
        const std::string& t = rows[r][at.at(column)];
        return t.empty() || t[0] == '-' ? 0 : std::stoi(t);
    }
    const std::string& text(std::size_t r, const std::string& column) const {
        return rows[r][at.at(column)];
    }
    std::vector<CsvRecord> rows;
    std::map<std::string, std::size_t> at;
};

// Innings as outs, which can be added and compared exactly: 6.2 is 6 * 3 + 2 = 20.
int outsOf(double innings) {
    const Innings i = inningsOf(innings);
    return i.whole * 3 + i.outs;
}

// The season entered, checked, proven, published and written out again.
TEST(DayByDaySeason, EveryGameGoesInAndTheSeasonIsTheSumOfItsLines) {
    for (const Records& rec : records()) {
        SCOPED_TRACE(rec.folder);
        EmptyLeague league;
        const GamesFile file = readDayByDay(rec.playing, rec.teams, rec.people);
        // The message is worked out only when the assertion fails, so front() is not called on an
        // empty list.
        ASSERT_TRUE(file.problems.empty()) << file.problems.front().what;
        // Both options are needed here, since the league starts with no teams and no players to
        // match the lines against.
        GamesImportResult r =
            importGames(league.files, "tlx01.dat", file, {.addPlayers = true, .newTeams = true});
        ASSERT_TRUE(r.problems.empty()) << r.problems.front().what;
        EXPECT_EQ(r.added, static_cast<int>(file.sides.size()));
        std::size_t lines = 0;
        for (const GameSide& s : file.sides) {
            lines += s.game.lines.size();
            EXPECT_TRUE(s.game.inningsUnknown);
        }

        // Each player's season: the sum of his lines, figure by figure.
        std::map<std::string, std::map<std::string, int>> sums; // "TEAM/last/first" -> column
        // The team is part of the key because the season tables have a row for each player of each
        // team; a man who played for two teams has two sums.
        for (const GameSide& s : file.sides) {
            for (const JournalLine& l : s.game.lines) {
                auto& m = sums[s.team + "/" + l.lastName + "/" + l.firstName];
                using B = BatterColumn;
                using P = PitcherColumn;
                // The names are the export's own column headings, so compare can look each one up
                // as it stands.
                for (auto [name, c] : {std::pair{"AB", B::AB},
                                       {"R", B::R},
                                       {"H", B::H},
                                       {"2B", B::Doubles},
                                       {"3B", B::Triples},
                                       {"HR", B::HR},
                                       {"RBI", B::RBI},
                                       {"BB", B::BB},
                                       {"SO", B::SO},
                                       {"SB", B::SB},
                                       {"CS", B::CS},
                                       {"SH", B::SH},
                                       {"SF", B::SF},
                                       {"E", B::E},
                                       {"PO", B::PO},
                                       {"A", B::A},
                                       {"G", B::G}}) {
                    m[name] += at(l.batting, c);
                }
                // The pitching names carry "P." because G, H, BB and SO are headings in both
                // tables and would otherwise be added into the batting sums.
                for (auto [name, c] : {std::pair{"P.W", P::W},
                                       {"P.L", P::L},
                                       {"P.G", P::G},
                                       {"P.GS", P::GS},
                                       {"P.CG", P::CG},
                                       {"P.SHO", P::SHO},
                                       {"P.SV", P::S},
                                       {"P.H", P::H},
                                       {"P.ER", P::ER},
                                       {"P.BB", P::BB},
                                       {"P.SO", P::SO}}) {
                    m[name] += at(l.pitching, c);
                }
                // Added as outs, because innings written as 6.2 do not add up as decimals.
                m["P.outs"] += outsOf(l.innings);
            }
        }
        SeasonExport season;
        for (const std::string& team : league.teams()) {
            season.addTeam(team, TeamFileImage::load(league.files, teamFileName("", "", team)));
        }
        std::size_t players = 0;
        // Checks each row of a table against the sums. An empty prefix takes the names without
        // "P.", and "P." takes the others; putouts, "PO", stay with batting because the point is
        // part of the prefix.
        auto compare = [&](const ExportTable& t, const std::string& prefix) {
            std::map<std::string, std::size_t> col;
            for (std::size_t i = 0; i < t.header.size(); ++i) {
                col[t.header[i]] = i;
            }
            for (const std::vector<std::string>& row : t.rows) {
                // at() throws for a row whose player is in none of the sides' lines.
                const auto& m = sums.at(row[col.at("team")] + "/" + row[col.at("last")] + "/" +
                                        row[col.at("first")]);
                for (const auto& [name, sum] : m) {
                    const bool mine =
                        prefix.empty() ? name.rfind("P.", 0) != 0 : name.rfind(prefix, 0) == 0;
                    if (!mine) {
                        continue;
                    }
                    if (name == "P.outs") {
                        EXPECT_EQ(outsOf(std::stod(row[col.at("IP")])), sum) << row[1];
                    } else {
                        // "P.SO" is looked up under "SO".
                        const std::string column = prefix.empty() ? name : name.substr(2);
                        EXPECT_EQ(row[col.at(column)], std::to_string(sum))
                            << row[1] << " " << name;
                    }
                }
                ++players;
            }
        };
        compare(season.batting, "");
        compare(season.pitching, "P.");
        // compare walks the rows that are there and would not notice one left out. Each player
        // must have one row in batting and one in pitching, which makes twice the number of sums.
        EXPECT_EQ(players, 2 * sums.size());

        // The files are whole; the proof asks only what the records themselves hold.
        EXPECT_TRUE(checkLeague(league.files).empty());
        // A set of sides for each rule, so a side with several questions under one rule counts
        // once, as it does in the tally from the records below.
        std::map<std::string, std::set<std::string>> byRule;
        int proven = 0;
        for (const GameProof& g : proveLeague(league.files)) {
            proven += g.questions.empty() ? 1 : 0;
            for (const ProofQuestion& q : g.questions) {
                byRule[q.rule].insert(g.team + std::to_string(g.number));
            }
        }
        EXPECT_EQ(byRule.count("row total"), 0u);
        EXPECT_EQ(byRule.count("innings"), 0u);
        // A side whose players' runs, hits or errors do not add up to its team line's.
        const Table playing(rec.playing);
        const Table teams(rec.teams);
        // Runs, hits and errors added up over a side's players, keyed by game and team together
        // since each game has two sides.
        std::map<std::string, std::array<int, 3>> players3;
        for (std::size_t i = 1; i < playing.rows.size(); ++i) {
            auto& s = players3[playing.text(i, "game.key") + playing.text(i, "team.key")];
            s[0] += playing.count(i, "B_R");
            s[1] += playing.count(i, "B_H");
            // Errors are kept by position, so a player's are spread over nine columns.
            for (const char* pos : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}) {
                s[2] += playing.count(i, std::string("F_") + pos + "_E");
            }
        }
        std::array<std::size_t, 3> disagree{};
        std::map<std::string, std::array<int, 3>> record; // team -> won, lost, tied
        for (std::size_t i = 1; i < teams.rows.size(); ++i) {
            const auto& s = players3[teams.text(i, "game.key") + teams.text(i, "team.key")];
            // Each comparison adds 1 for a side that disagrees. A team figure not kept counts as
            // 0, so it disagrees as soon as the players' sum is not 0.
            disagree[0] += s[0] != teams.count(i, "B_R");
            disagree[1] += s[1] != teams.count(i, "B_H");
            disagree[2] += s[2] != teams.count(i, "F_E");
            auto& wlt = record[teams.text(i, "team.key")];
            wlt[0] += teams.count(i, "R_W");
            wlt[1] += teams.count(i, "R_L");
            wlt[2] += teams.count(i, "R_T");
        }
        // The proof must question exactly as many sides as disagree in the records. Looking a rule
        // up this way adds an empty set where there was none, which is why the printing below
        // skips empty ones.
        EXPECT_EQ(byRule["runs row"].size(), disagree[0]);
        EXPECT_EQ(byRule["hits row"].size(), disagree[1]);
        EXPECT_EQ(byRule["errors row"].size(), disagree[2]);
        std::cout << rec.folder << ": " << file.sides.size() << " sides, " << lines
                  << " player lines, " << proven << " sides prove; questions by rule:\n";
        for (const auto& [rule, games] : byRule) {
            if (!games.empty()) {
                std::cout << "  " << rule << ": " << games.size() << " sides\n";
            }
        }

        // The site's standings are the team lines' won-lost-tied records.
        const site::SiteLeague site = site::readLeague(league.files);
        // The official won-lost records are only printed beside the league's own for the reader;
        // no check depends on them.
        std::map<std::string, std::string> official;
        if (!rec.official.empty()) {
            const Table t(rec.official);
            for (std::size_t i = 1; i < t.rows.size(); ++i) {
                official[t.text(i, "teamID")] =
                    t.text(i, "W") + "-" + t.text(i, "L") + " of " + t.text(i, "G") + " games";
            }
        }
        for (const site::Standing& s : site::standings(site)) {
            // record is keyed by the records' team key. That works because no table of team names
            // was given to readDayByDay, so the teams go by their keys.
            const auto& wlt = record.at(s.team->name);
            const std::array<int, 3> published{s.won, s.lost, s.tied};
            EXPECT_EQ(published, wlt) << s.team->name;
            std::cout << "  " << s.team->name << " " << s.won << "-" << s.lost << "-" << s.tied
                      << (official.count(s.team->name) ? "  official " + official[s.team->name]
                                                       : "")
                      << "\n";
        }

        // Written out and read into a fresh league: the same bytes.
        const std::string csv = exportGames(league.files, league.teams());
        // The second league gets its games from the exported text alone, so whatever the export
        // left out would show as a difference in the files.
        EmptyLeague again;
        GamesImportResult back = importGames(again.files, "tlx01.dat", readGamesCsv(csv),
                                             {.addPlayers = true, .newTeams = true});
        EXPECT_TRUE(back.problems.empty());
        EXPECT_TRUE(again.snapshot() == league.snapshot());
        EXPECT_EQ(exportGames(again.files, again.teams()), csv);
    }
}

// The records' columns as the system's: outs into innings, fielding summed over positions,
// HBP, the game-winning RBI, the position played most, blanks as nothing known.
TEST(DayByDaySeason, TheRecordsColumnsMapOntoTheSystems) {
    // One player who got 20 outs as pitcher and 7 in center field, with his doubles left blank.
    const std::string playing =
        "game.key,game.date,team.alignment,team.key,opponent.key,person.key,B_G,B_AB,B_HP,B_GW,"
        "B_2B,P_OUT,P_HP,P_W,F_P_G,F_P_OUT,F_P_PO,F_P_E,F_CF_G,F_CF_OUT,F_CF_PO,F_CF_A\n"
        "K1,1872-05-01,1,AAA,BBB,p1,1,4,1,1,,20,2,1,1,20,1,1,1,7,2,3\n";
    // AAA's errors are -9, not kept. BBB has a team line but no players.
    const std::string teams = "game.key,team.key,B_R,B_H,F_E,B_LOB,P_R,P_OUT,R_W,R_L,R_T\n"
                              "K1,AAA,5,7,-9,3,2,20,1,0,0\nK1,BBB,2,4,1,5,5,24,0,1,0\n";
    // The literal is split before the "a" because a hex escape takes in every hex digit after it,
    // and "a" is one.
    const std::string people = "retroID,nameFirst,nameLast\np1,Jos\xC3\xA9,Pe\xC3\xB1"
                               "a\n";
    // The last table gives names to team keys. AAA becomes Aces, while BBB is not in it and keeps
    // its key.
    GamesFile f = readDayByDay(playing, teams, people, "team,name\nAAA,Aces\n");
    ASSERT_TRUE(f.problems.empty()) << f.problems.front().what;
    // A team line alone makes no side: BBB has no player rows and appears only as the opponent.
    ASSERT_EQ(f.sides.size(), 1u);
    const GameSide& s = f.sides[0];
    EXPECT_EQ(s.team, "Aces");
    EXPECT_EQ(s.game.opponent, "BBB");
    EXPECT_EQ(s.game.homeOrVisitor, 1);
    // 24 outs make 8 innings, where Aces' own 20 would fill only six and two thirds.
    EXPECT_EQ(s.game.gameInnings, 8); // 24 outs of the other side
    EXPECT_EQ(s.game.gameResult, 1);
    EXPECT_TRUE(s.game.inningsUnknown);
    EXPECT_EQ(at(s.game.lineTotals, LineRow::Runs), 5);
    EXPECT_EQ(at(s.game.lineTotals, LineRow::Errors), 0); // -9: nobody kept it
    EXPECT_EQ(at(s.game.lineTotals, LineRow::OpponentRuns), 2);
    const JournalLine& l = s.game.lines.at(0);
    // The n with a tilde is two bytes in the people file's UTF-8 and the single byte A4 in the
    // line, as in code page 437.
    EXPECT_EQ(l.lastName, "Pe\xA4"
                          "a");
    EXPECT_EQ(at(l.batting, BatterColumn::HBP), 1);
    EXPECT_EQ(at(l.batting, BatterColumn::GWB), 1);
    // Blank in the records, so 0.
    EXPECT_EQ(at(l.batting, BatterColumn::Doubles), 0);
    // 1 putout as pitcher and 2 in center field. The 3 assists are all from center field and the
    // error is from pitching.
    EXPECT_EQ(at(l.batting, BatterColumn::PO), 3);
    EXPECT_EQ(at(l.batting, BatterColumn::A), 3);
    EXPECT_EQ(at(l.batting, BatterColumn::E), 1);
    EXPECT_EQ(at(l.pitching, PitcherColumn::HB), 2);
    // The IP column holds whole innings only, 20 / 3 = 6; the two outs left over are kept in the
    // line's innings, checked next.
    EXPECT_EQ(at(l.pitching, PitcherColumn::IP), 6);
    EXPECT_EQ(outsOf(l.innings), 20);
    EXPECT_EQ(s.positions.at(0), "1"); // 20 outs at pitcher, 7 in center field

    // Unknown people and missing team lines refuse their side by row.
    GamesFile bad = readDayByDay(playing, "game.key,team.key,B_R,B_H,F_E,B_LOB,P_R,P_OUT\n",
                                 "retroID,nameFirst,nameLast\n");
    EXPECT_TRUE(bad.sides.empty());
    // Both problems are reported for the one side; reading does not stop at the first.
    ASSERT_EQ(bad.problems.size(), 2u);
    // Rows are counted with the header as row 1, so the first player row is 2.
    EXPECT_EQ(bad.problems[0].row, 2);
    EXPECT_NE(bad.problems[0].what.find("the team lines hold no line of AAA"), std::string::npos);
    EXPECT_NE(bad.problems[1].what.find("person.key 'p1' is not in the people file"),
              std::string::npos);
}

} // namespace
} // namespace il::domain

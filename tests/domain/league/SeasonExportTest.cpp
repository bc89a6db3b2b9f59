#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/league/RosterImport.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SeasonExport.h"
#include "services/NumberReading.h"
#include "support/Harness.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

std::string trimmed(const std::string& s) {
    std::size_t start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string()
                                      : s.substr(start, s.find_last_not_of(' ') - start + 1);
}

// One row of a table by column name.
std::map<std::string, std::string> rowOf(const ExportTable& table, std::size_t row) {
    std::map<std::string, std::string> named;
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        named[table.header[i]] = table.rows.at(row)[i];
    }
    return named;
}

// The team report prints a player's stored AVG, ERA and PCT texts: for every player of the
// sample league the export shows the same figures.
TEST(SeasonExport, EveryFigureAgreesWithTheTextsTheTeamReportPrints) {
    test::Harness h;
    writeSampleLeague(h.files);
    int pitchers = 0;
    for (const std::string& team : sampleTeamNames()) {
        TeamFileImage image = TeamFileImage::load(h.files, teamFileName("", "", team));
        SeasonExport out;
        out.addTeam(team, image);
        std::vector<RosterEntry> roster = image.roster();
        ASSERT_EQ(out.batting.rows.size(), roster.size());
        for (std::size_t p = 0; p < roster.size(); ++p) {
            PlayerBlock block = image.block(roster[p].blockStart());
            auto bat = rowOf(out.batting, p);
            EXPECT_EQ(std::lround(std::stod(bat["AVG"]) * 1000), readCount(roster[p].AvgText))
                << team << " " << bat["last"];
            auto pitch = rowOf(out.pitching, p);
            const PitchingTotals& kept = block.pitching;
            if (readNumber(kept.InningsText) > 0) {
                ++pitchers;
            }
            EXPECT_EQ(pitch["ERA"], trimmed(kept.EraText)) << team << " " << pitch["last"];
            // The season update keeps PCT in whole per cent, a half to the even neighbour; the
            // export shows one decimal of the same figure (62.5 is kept as 062).
            EXPECT_EQ(std::nearbyint(std::stod(pitch["PCT"])), readCount(kept.PctText))
                << team << " " << pitch["last"];
        }
    }
    EXPECT_GT(pitchers, 20);
}

TEST(SeasonExport, EarnedRunAverageAsTheTeamFileKeepsIt) {
    struct Case {
        const char* innings;
        int earnedRuns;
        const char* era;
    } cases[] = {
        {"22.1", 9, "3.62"}, // 3.6269 over 22 1/3 innings: cut, not rounded to 3.63
        {"  7", 3, "3.85"},  // 3.857143
        {" 18", 1, ".500"},  {"  .1", 12, "324"}, // a hundred or more: its whole part
        {"  0", 0, "0.00"},  {"  6.3", 2, ""},    // innings the team data base refuses have no ERA
    };
    for (const Case& c : cases) {
        test::Harness h;
        test::TeamBuilder team("ARMS");
        team.player("HURLER", "H").pitching(1, 1, 2, 2, 0, 0, 0, c.innings, 5, c.earnedRuns, 1, 1);
        std::string name = team.save(h);
        SeasonExport out;
        out.addTeam("ARMS", TeamFileImage::load(h.files, name));
        auto row = rowOf(out.pitching, 0);
        EXPECT_EQ(row["ERA"], c.era) << c.innings << " " << c.earnedRuns;
        EXPECT_EQ(row["PCT"], "50.0");
    }
}

// IP as a spreadsheet user reads it, in the innings notation of the team data base; in JSON a
// string, since as a number 6.2 would read as six innings and a fifth.
TEST(SeasonExport, InningsInTheirNotationAndAsATextInJson) {
    struct Case {
        const char* kept;
        const char* exported;
    } cases[] = {
        {"00.0", "0.0"},  {"  .1", "0.1"},    {"6.2", "6.2"}, {"  7", "7.0"},
        {"22.1", "22.1"}, {"123.2", "123.2"}, {"", "0.0"},
    };
    for (const Case& c : cases) {
        test::Harness h;
        test::TeamBuilder team("ARMS");
        team.player("HURLER", "H").pitching(1, 1, 2, 2, 0, 0, 0, c.kept, 5, 2, 1, 1);
        SeasonExport out;
        out.addTeam("ARMS", TeamFileImage::load(h.files, team.save(h)));
        EXPECT_EQ(rowOf(out.pitching, 0)["IP"], c.exported) << "\"" << c.kept << "\"";
        const ExportJson row = out.toJson()["pitching"][0];
        EXPECT_EQ(row["IP"], c.exported);
        EXPECT_EQ(row["W"], 1); // the counts stay numbers
        EXPECT_TRUE(row["ERA"].is_number());
    }
}

// The pitching table lists those who have pitched: any pitching count other than zero, one
// out or one walk allowed being enough; a pitcher of the roster who has not pitched yet is
// not listed, a fielder who came in to pitch is. The batting table lists every player, and
// the JSON's pitching part is the CSV's.
TEST(SeasonExport, ThePitchingTableListsThoseWhoHavePitched) {
    test::Harness h;
    test::TeamBuilder team("ARMS");
    team.player("STARTER", "S", "1", "1").pitching(3, 1, 5, 5, 1, 0, 0, "30.1", 25, 9, 8, 20);
    team.player("UNUSED", "U", "2", "1"); // a pitcher by position, no pitching yet
    team.player("FIELDER", "F", "3", "6").batting({4, 12, 1, 3});
    team.player("ONEOUT", "O", "4", "7").pitching(0, 0, 0, 0, 0, 0, 0, "  .1", 0, 0, 0, 0);
    team.player("WALKER", "W", "5", "1").pitching(0, 0, 0, 0, 0, 0, 0, "00.0", 0, 0, 1, 0);
    team.player("CLOSER", "C", "6", "1").pitching(0, 0, 0, 0, 0, 0, 2, "", 0, 0, 0, 0);
    SeasonExport out;
    out.addTeam("ARMS", TeamFileImage::load(h.files, team.save(h)));
    ASSERT_EQ(out.batting.rows.size(), 6u);
    ASSERT_EQ(out.pitching.rows.size(), 6u); // the site pairs it with the batting table
    const ExportTable pitchers = out.pitchers();
    std::vector<std::string> listed;
    for (std::size_t r = 0; r < pitchers.rows.size(); ++r) {
        listed.push_back(rowOf(pitchers, r)["last"]);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"STARTER", "ONEOUT", "WALKER", "CLOSER"}));
    EXPECT_EQ(pitchers.header, out.pitching.header);
    const ExportJson json = out.toJson();
    ASSERT_EQ(json["pitching"].size(), listed.size());
    for (std::size_t r = 0; r < listed.size(); ++r) {
        EXPECT_EQ(json["pitching"][r]["last"], listed[r]);
    }
    EXPECT_EQ(json["batting"].size(), 6u);
}

// Typed readers take the JSON as the CSV: every row's keys in the column order, the counts
// whole numbers (83, not 83.0), the figures numbers, the identity and IP texts; a figure the
// team data base refuses is null.
TEST(SeasonExport, JsonKeysInColumnOrderCountsAsWholeNumbers) {
    test::Harness h;
    writeSampleLeague(h.files);
    SeasonExport out;
    for (const std::string& team : sampleTeamNames()) {
        out.addTeam(team, TeamFileImage::load(h.files, teamFileName("", "", team)));
    }
    test::TeamBuilder refused("ODD");
    refused.player("HURLER", "H").pitching(1, 1, 2, 2, 0, 0, 0, "  6.3", 5, 2, 1, 1);
    out.addTeam("ODD", TeamFileImage::load(h.files, refused.save(h)));

    const ExportJson whole = out.toJson();
    const std::vector<std::string> figures = {"AVG", "OBP", "SLG", "ERA", "PCT"};
    const std::vector<std::string> texts = {"team",     "last", "first",  "number",
                                            "position", "bats", "throws", "IP"};
    auto isOne = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    int counts = 0;
    int nulls = 0;
    const ExportTable pitchers = out.pitchers();
    for (const auto& [name, table] :
         {std::pair{"batting", static_cast<const ExportTable*>(&out.batting)},
          std::pair{"pitching", &pitchers}}) {
        ASSERT_EQ(whole[name].size(), table->rows.size());
        for (const ExportJson& row : whole[name]) {
            std::vector<std::string> keys;
            for (const auto& [key, value] : row.items()) {
                keys.push_back(key);
                if (isOne(texts, key)) {
                    EXPECT_TRUE(value.is_string()) << name << " " << key << " " << value;
                } else if (value.is_null()) {
                    EXPECT_TRUE(isOne(figures, key)) << name << " " << key;
                    ++nulls;
                } else if (isOne(figures, key)) {
                    EXPECT_TRUE(value.is_number_float()) << name << " " << key << " " << value;
                } else {
                    EXPECT_TRUE(value.is_number_integer()) << name << " " << key << " " << value;
                    ++counts;
                }
            }
            EXPECT_EQ(keys, table->header) << name;
        }
    }
    EXPECT_GT(counts, 1000);
    EXPECT_EQ(nulls, 1); // the ERA of 6.3 innings
}

// Names leave in UTF-8 and come back through the roster import as the team file held them.
TEST(SeasonExport, NamesGoOutInUtf8AndComeBackTheSame) {
    test::Harness h;
    test::TeamBuilder team("LATIN");
    team.player("Pe\xA4"
                "a",
                "Jos\x82", "5", "6");
    TeamFileImage latin = TeamFileImage::load(h.files, team.save(h));
    SeasonExport out;
    out.addTeam("LATIN", latin);
    auto row = rowOf(out.batting, 0);
    EXPECT_EQ(row["last"], "Pe\xC3\xB1"
                           "a");
    EXPECT_EQ(row["first"], "Jos\xC3\xA9");
    EXPECT_NE(out.toJson().dump().find("Jos\xC3\xA9"), std::string::npos);

    TeamFileImage other = TeamFileImage::load(h.files, test::TeamBuilder("OTHER").save(h));
    ASSERT_TRUE(importRoster(other, csvText(out.batting)).empty());
    ASSERT_EQ(other.roster().size(), 1u);
    EXPECT_EQ(other.roster()[0].LastName, latin.roster()[0].LastName);
    EXPECT_EQ(other.roster()[0].FirstName, latin.roster()[0].FirstName);
}

} // namespace
} // namespace il::domain

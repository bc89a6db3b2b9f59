// Careers over two seasons of the sample league: the first played and closed, the second
// played on the rosters it began with, one player moved to another team under a new number.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/Innings.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/game/FieldText.h"
#include "domain/league/Careers.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "domain/roster/PlayerFields.h"
#include "domain/roster/PlayerRegister.h"
#include "domain/roster/Roster.h"
#include "domain/season/SeasonClose.h"
#include "domain/stats/Statistics.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "support/FakeEnvironment.h"

namespace il::domain {
namespace {

// Bellamy's new number at CEDARVILLE. The player who goes the other way gets the next one, 62.
constexpr int MovedNumber = 61;

// Takes the first player that `is` him off one team and puts him on another under a new
// number, as the team data base's Delete and Add would.
void movePlayer(Files& files, const std::string& from, const std::string& to,
                const std::function<bool(const PlayerFields&)>& is, int number) {
    TeamFileImage a = TeamFileImage::load(files, teamFileName("", "", from));
    Roster ra;
    ra.load(a.roster());
    PlayerFields moved;
    for (int p = 1; p <= ra.count(); ++p) {
        // The fields are copied before removePlayer takes him off, and the loop ends at once
        // because the roster it was counting through has changed.
        if (is(fieldsOf(a.block(ra.at(p).blockStart())))) {
            moved = fieldsOf(a.block(ra.at(p).blockStart()));
            ra.removePlayer(p, a);
            break;
        }
    }
    // If nobody matched, the last name is still empty and the assertion returns from here, before
    // either team's file is saved.
    ASSERT_FALSE(moved[field::Last].empty());
    ra.writeTo(a);
    a.save(files);
    TeamFileImage b = TeamFileImage::load(files, teamFileName("", "", to));
    Roster rb;
    rb.load(b.roster());
    moved[field::Number] = std::to_string(number);
    // The new block goes one player's worth of records past the highest in use, so it overwrites
    // nobody's. The roster entry made below must carry this same block number, or it would lead to
    // another player's figures.
    const int block = rb.highestBlock() + PlayerBlock::Records;
    b.setBlock(block, blockOf(moved));
    rb.append(rosterEntryOf(moved, block));
    rb.sort();
    rb.writeTo(b);
    b.save(files);
}

// Plays both seasons in the constructor, so the order of its steps is the order of events in the
// league. The members' order matters too: files is built from store and env, which must be
// declared before it.
struct TwoSeasons {
    TwoSeasons() : files(store, env, "league") {
        store.addFolder("league");
        writeSampleLeague(files);
        playSampleSeason(files, sampleTeamNames(), {.gameDays = 6});
        // The first season is closed before anyone moves, so 2026 keeps each player under the team
        // and number he played it with.
        closeSeason(files, "tlx01.dat", "2026", "");
        // Bellamy, BAYPORT's first baseman, and CEDARVILLE's trade places.
        movePlayer(
            files, "CEDARVILLE", "BAYPORT",
            [](const PlayerFields& f) { return unpadded(f[field::Position]) == "3"; },
            MovedNumber + 1);
        movePlayer(
            files, "BAYPORT", "CEDARVILLE",
            [](const PlayerFields& f) { return unpadded(f[field::Last]) == "Bellamy"; },
            MovedNumber);
        playSampleSeason(files, sampleTeamNames(), {.gameDays = 4, .firstDay = "2027-04-03"});
        careers = playerCareers(files, "tlx01.dat", reg);
    }
    MemoryFileStore store;
    FakeEnvironment env;
    Files files;
    PlayerRegister reg;
    std::vector<PlayerCareer> careers;
};

// The seasons are played once, at the first call, and shared by the tests; the const reference
// keeps a test from changing them for the next.
const TwoSeasons& league() {
    static const TwoSeasons l;
    return l;
}

using Row = std::map<std::string, std::string>;

// Turns a table into rows looked up by column name. Each row must have at least as many cells as
// the header.
std::vector<Row> rowsOf(const ExportTable& t) {
    std::vector<Row> rows;
    for (const auto& r : t.rows) {
        Row row;
        for (std::size_t i = 0; i < t.header.size(); ++i) {
            row[t.header[i]] = r[i];
        }
        rows.push_back(row);
    }
    return rows;
}

// Throws for a column that is missing or a cell that does not start with a number, so a renamed
// column fails the test and does not pass as 0.
long n(const Row& r, const std::string& column) {
    return std::stol(r.at(column));
}

// One decimal, rounded: 66.67 becomes "66.7".
std::string fixed1(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Each column of a career row worked out from his season rows.
struct Column {
    const char* name;
    // sums is the career row itself. Its counts are checked against the seasons by their own
    // columns, so a rate worked out from them rests on figures checked too.
    std::function<std::string(const Row& sums, const std::vector<Row>& seasons)> expected;
};

std::string summed(const std::vector<Row>& seasons, const char* column) {
    long sum = 0;
    for (const Row& r : seasons) {
        sum += n(r, column);
    }
    return std::to_string(sum);
}

// The lambda keeps the pointer and not a copy of the text, so column must outlive the table of
// columns; the string literals used here do.
Column sum(const char* column) {
    return {column, [column](const Row&, const std::vector<Row>& s) { return summed(s, column); }};
}

// Season rows are gathered by id, since a player's team and number may differ between his seasons.
TEST(Careers, EveryCareerFigureIsWorkedOutFromTheSumOverHisSeasons) {
    const TwoSeasons& l = league();
    std::map<std::string, std::vector<Row>> batting, pitching;
    for (const Row& r : rowsOf(seasonLinesExport(l.careers).batting)) {
        batting[r.at("id")].push_back(r);
    }
    for (const Row& r : rowsOf(seasonLinesExport(l.careers).pitching)) {
        pitching[r.at("id")].push_back(r);
    }
    const std::vector<Column> battingColumns = {
        sum("G"),
        sum("AB"),
        sum("R"),
        sum("H"),
        sum("2B"),
        sum("3B"),
        sum("HR"),
        sum("RBI"),
        sum("BB"),
        sum("SO"),
        sum("SB"),
        sum("CS"),
        sum("SH"),
        sum("SF"),
        sum("E"),
        sum("PO"),
        sum("A"),
        {"AVG",
         [](const Row& c, const std::vector<Row>&) {
             // Rates come from the summed counts and not from the seasons' rates: 1 hit in 2 at
             // bats and 1 in 8 make 2 in 10, .200, where the mean of .500 and .125 would be .313.
             return averageDecimal(battingAverage(n(c, "H"), n(c, "AB")));
         }},
        {"OBP",
         [](const Row& c, const std::vector<Row>&) {
             return averageDecimal(onBasePercentage(n(c, "H"), n(c, "BB"), n(c, "AB"), n(c, "SF")));
         }},
        {"SLG",
         [](const Row& c, const std::vector<Row>&) {
             return averageDecimal(sluggingAverage(
                 totalBases(n(c, "H"), n(c, "2B"), n(c, "3B"), n(c, "HR")), n(c, "AB")));
         }},
    };
    const std::vector<Column> pitchingColumns = {
        sum("W"),
        sum("L"),
        sum("G"),
        sum("GS"),
        sum("CG"),
        sum("SHO"),
        sum("SV"),
        sum("H"),
        sum("ER"),
        sum("BB"),
        sum("SO"),
        {"IP",
         [](const Row&, const std::vector<Row>& s) {
             // The digit after the point counts outs, so innings cannot be added as decimals: 1.2
             // and 1.2 are five outs each, ten in all, which is 3.1.
             Innings total;
             for (const Row& r : s) {
                 total = addInnings(total, readInnings(r.at("IP")));
             }
             return inningsNotation(total);
         }},
        {"ERA",
         [](const Row& c, const std::vector<Row>&) {
             // Every game of the sample league is of nine innings.
             return eraText(9, static_cast<int>(n(c, "ER")), readInnings(c.at("IP")));
         }},
        {"PCT",
         [](const Row& c, const std::vector<Row>&) {
             return fixed1(winningPercentage(n(c, "W"), n(c, "L")));
         }},
    };
    int players = 0;
    int pitched = 0;
    // Both tables go through the same checks, each with its own columns and season rows.
    for (const auto& [table, columns, seasons] :
         {std::tuple{rowsOf(careerExport(l.careers).batting), battingColumns, batting},
          std::tuple{rowsOf(careerExport(l.careers).pitching), pitchingColumns, pitching}}) {
        for (const Row& career : table) {
            SCOPED_TRACE(career.at("last") + " (" + career.at("id") + ")");
            const std::vector<Row>& his = seasons.at(career.at("id"));
            ASSERT_EQ(his.size(), 2u) << "every player of the sample league plays both seasons";
            for (const Column& c : columns) {
                EXPECT_EQ(career.at(c.name), c.expected(career, his)) << c.name;
            }
            ++players;
            // The count guards the at() after it, which would throw on a row without an IP column.
            pitched += career.count("IP") != 0 && career.at("IP") != "0.0" ? 1 : 0;
        }
    }
    // Each of the 115 players is met twice, once in the batting table and once in the pitching
    // table, whether or not he pitched.
    EXPECT_EQ(players, 2 * 115);
    EXPECT_GT(pitched, 10); // the ERA and PCT rows are not all of players without innings
}

TEST(Careers, APlayerWhoChangesNumberAndTeamKeepsOneCareer) {
    const TwoSeasons& l = league();
    std::vector<const PlayerCareer*> his;
    for (const PlayerCareer& c : l.careers) {
        // Names are compared without their padding.
        if (unpadded(c.career[field::Last]) == "Bellamy" &&
            unpadded(c.career[field::First]) == "Calvin") {
            his.push_back(&c);
        }
    }
    // One career, not one for each number he wore. The check also guards front() below, which
    // needs a career to be there.
    ASSERT_EQ(his.size(), 1u);
    const PlayerCareer& c = *his.front();
    ASSERT_EQ(c.seasons.size(), 2u);
    EXPECT_EQ(c.seasons[0].season, "2026");
    EXPECT_EQ(c.seasons[0].team, "BAYPORT");
    // A closed season goes by the name given to closeSeason; the one still open is "current".
    EXPECT_EQ(c.seasons[1].season, "current");
    EXPECT_EQ(c.seasons[1].team, "CEDARVILLE");
    EXPECT_EQ(fieldValue(c.seasons[1].fields, field::Number), MovedNumber);
    EXPECT_GT(fieldValue(c.seasons[1].fields, field::Games), 0) << "he played for his new team";
    EXPECT_EQ(fieldValue(c.career, field::AtBats),
              fieldValue(c.seasons[0].fields, field::AtBats) +
                  fieldValue(c.seasons[1].fields, field::AtBats));
    // Exported alone, his career gives a single row, with teams, numbers and seasons each joined
    // in the order he played them.
    const Row row = rowsOf(careerExport({c}).batting).front();
    EXPECT_EQ(row.at("teams"), "BAYPORT; CEDARVILLE");
    EXPECT_EQ(row.at("numbers"), "60; 61");
    EXPECT_EQ(row.at("seasons"), "2026; current");
}

} // namespace
} // namespace il::domain

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/roster/PlayerRegister.h"
#include "services/Errors.h"

namespace il::domain {
namespace {

// Two seasons: ADAMS moves from TIGERS (#1) to OWLS (#9), and two men named SMITH, JOHN
// play for different teams.
PlayerRegister twoSeasons() {
    PlayerRegister reg;
    reg.idOf("2026", "TIGERS", "ADAMS", "AL", "", "1");
    reg.idOf("2026", "TIGERS", "SMITH", "JOHN", "", "5");
    reg.idOf("2026", "OWLS", "SMITH", "JOHN", "", "7");
    reg.idOf("current", "OWLS", "ADAMS", "AL", "", "9");
    return reg;
}

TEST(PlayerRegister, KnowsAPlayerByHisNamesAcrossSeasonsTeamsAndNumbers) {
    PlayerRegister reg = twoSeasons();
    EXPECT_EQ(reg.idOf("current", "OWLS", "ADAMS   ", "AL", "", " 9"), 1) << "padding ignored";
    EXPECT_EQ(reg.idOf("2026", "TIGERS", "ADAMS", "AL", "", "1"), 1);
    // The same names on another team are taken for the same person until split.
    EXPECT_EQ(reg.idOf("2026", "OWLS", "SMITH", "JOHN", "", "7"), 2);
    EXPECT_EQ(reg.idOf("current", "EAGLES", "ADAMS", "AL", "B", "1"), 3) << "another middle name";
    EXPECT_EQ(reg.rows().size(), 5u);
}

// A register mended by hand may hold a stint twice under two ids, and a person's ids out of
// order: a stint known answers with its first row's id, a new one of names known with the
// lowest id of those names on his team, else of those names anywhere, else the highest id + 1.
TEST(PlayerRegister, AStintFindsTheIdTheRulesGiveWhateverTheRowsOrder) {
    const char* text = "id,season,team,last,first,middle,number\n"
                       "7,2025,OWLS,ADAMS,AL,,9\n"
                       "4,2025,OWLS,ADAMS,AL,,9\n"  // the same stint again, a lower id
                       "5,2025,HAWKS,ADAMS,AL,,3\n" // ADAMS on HAWKS: 5 only
                       "12,2025,OWLS,BAKER,BO,,2\n"
                       "3,2025,EAGLES,ADAMS,AL,,9\n";
    struct Case {
        const char *season, *team, *last, *first, *middle, *number;
        int id;
    };
    const Case cases[] = {
        {"2025", "OWLS", "ADAMS", "AL", "", "9", 7},    // known: its first row
        {"current", "OWLS", "ADAMS", "AL", "", "9", 4}, // his lowest on OWLS
        {"current", "HAWKS", "ADAMS", "AL", "", "1", 5},
        {"current", "CROWS", "ADAMS", "AL", "", "1", 3},  // his lowest anywhere
        {"current", "OWLS", "ADAMS", "AL", "X", "9", 13}, // another middle name: new
        {"current", "OWLS", "ADAMS", "AL", "X", "9", 13}, // and known from then on
        {"current", "CROWS", "ADAMS", "AL", "X", "1", 13},
        {"current", "OWLS", "BAKER", "BO", "", "2", 12},
    };
    PlayerRegister reg = PlayerRegister::fromText(text);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " " + c.team + " " + c.last + " " + c.middle);
        EXPECT_EQ(reg.idOf(c.season, c.team, c.last, c.first, c.middle, c.number), c.id);
    }
    EXPECT_EQ(reg.rows().size(), 5u + 6u); // every new stint gets its row
}

TEST(PlayerRegister, AMergeOrASplitChangesOnlyTheIdsOfTheRowsNamed) {
    PlayerRegister reg = twoSeasons();
    const std::vector<RegisterRow> before = reg.rows();
    // The second SMITH is a man of his own: his stint gets a new id, and keeps it.
    EXPECT_EQ(reg.split(2, "2026", "OWLS"), 3);
    EXPECT_EQ(reg.idOf("2026", "OWLS", "SMITH", "JOHN", "", "7"), 3);
    EXPECT_EQ(reg.idOf("current", "OWLS", "SMITH", "JOHN", "", "7"), 3) << "his team's SMITH";
    EXPECT_EQ(reg.idOf("current", "TIGERS", "SMITH", "JOHN", "", "5"), 2);
    // Joined again: every row of 3 is 2's.
    ASSERT_TRUE(reg.merge(2, 3));
    for (const RegisterRow& r : reg.rows()) {
        EXPECT_NE(r.id, 3);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        RegisterRow r = reg.rows()[i];
        EXPECT_EQ(r, before[i]) << "a row's names, number, season or team changed";
    }

    // Refused, nothing changed: an unknown id, one merged into itself, a split of a stint he
    // does not have or of all he has.
    const std::vector<RegisterRow> now = reg.rows();
    EXPECT_FALSE(reg.merge(2, 99));
    EXPECT_FALSE(reg.merge(2, 2));
    EXPECT_EQ(reg.split(1, "2025", "TIGERS"), 0);
    PlayerRegister single;
    single.idOf("2026", "TIGERS", "COLE", "C", "", "3");
    EXPECT_EQ(single.split(1, "2026", "TIGERS"), 0);
    EXPECT_EQ(reg.rows(), now);
}

TEST(PlayerRegister, ReadsBackWhatItWritesAndRefusesWhatIsNotOne) {
    PlayerRegister reg = twoSeasons();
    reg.idOf("current", "OWLS", "O'NEIL, \"RED\"",
             "\x8e"
             "DE",
             "", "4"); // a comma, quotes, Ä
    reg.renameSeason("current", "2027");
    const PlayerRegister back = PlayerRegister::fromText(reg.text());
    EXPECT_EQ(back.rows(), reg.rows());
    EXPECT_EQ(back.rows().back().season, "2027");
    EXPECT_NE(reg.text().find("ÄDE"), std::string::npos) << "kept in UTF-8";

    for (const char* bad :
         {"id,season\n1,2026\n", "x,2026,T,A,B,,1\n", "0,2026,T,A,B,,1\n", "1,2026,T,\"A,B,,1\n"}) {
        SCOPED_TRACE(bad);
        try {
            PlayerRegister::fromText(bad);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), err::BadFileName);
        }
    }
}

} // namespace
} // namespace il::domain

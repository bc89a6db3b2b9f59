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

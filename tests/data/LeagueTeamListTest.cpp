/*
 * Checks how LeagueTeamList keeps team names in memory and how load and save carry them through a
 * file of 140-byte records, ten 14-byte entries each. Names go in through add, are held
 * blank-padded in character code order, and are written out with an END entry after the last one.
 * The tests put raw bytes in the harness's store or read them back from it, so the file layout is
 * checked apart from the class's own reading. Refused names, a full list, odd file lengths and
 * failed writes are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "services/Errors.h"
#include "support/ErrorNumber.h"
#include "support/Harness.h"

namespace il {
namespace {

const std::string ListName = "tlx01.dat";
const std::string ListPath = "data/tlx01.dat";

// Pads to the 14 characters of one entry. The name must not be longer: the unsigned subtraction
// would wrap and the string constructor would throw.
std::string entry(const std::string& name) {
    return name + std::string(14 - name.size(), ' ');
}

// One 140-byte record from up to ten entries, blank-filled.
std::string record(const std::vector<std::string>& entries) {
    std::string bytes;
    for (const std::string& e : entries) {
        bytes += entry(e);
    }
    // Ten entries fill 140 bytes and leave nothing to pad; an eleventh would make the unsigned
    // subtraction wrap.
    return bytes + std::string(140 - bytes.size(), ' ');
}

// Numbering starts at 100 so that each name has three digits and the order made here is also
// character code order, for up to 900 names. With plain 1, 2, 10 the list would sort TEAM10 before
// TEAM2.
std::vector<std::string> teams(int count) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        names.push_back("TEAM" + std::to_string(100 + i));
    }
    return names;
}

std::vector<std::string> paddedAll(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::string& n : names) {
        out.push_back(entry(n));
    }
    return out;
}

TEST(LeagueTeamList, TenTeamsTakeTwoRecords) {
    test::Harness h;
    LeagueTeamList list;
    for (const std::string& name : teams(10)) {
        ASSERT_TRUE(list.add(name));
    }
    list.save(h.files, ListName);
    const std::string& bytes = h.store.contents(ListPath);
    // Ten names leave no room for END in the first record, so the marker opens a second one: 2 x
    // 140 = 280 bytes.
    ASSERT_EQ(bytes.size(), 280u);
    EXPECT_EQ(bytes.substr(0, 140), record(teams(10)));
    EXPECT_EQ(bytes.substr(140), record({"END"}));
    EXPECT_EQ(LeagueTeamList::load(h.files, ListName).names(), paddedAll(teams(10)));
}

TEST(LeagueTeamList, RemovingFromElevenKeepsLaterRecords) {
    test::Harness h;
    std::vector<std::string> eleven = teams(11);
    std::vector<std::string> first(eleven.begin(), eleven.begin() + 10);
    // END has to come first here. A marker ends just its own record, so without it a later load
    // would go on to read OLDTEAM1 and OLDTEAM2 as teams.
    std::string stale = record({"END", "OLDTEAM1", "OLDTEAM2"});
    h.store.put(ListPath, record(first) + record({eleven[10], "END"}) + stale);

    LeagueTeamList list = LeagueTeamList::load(h.files, ListName);
    ASSERT_EQ(list.names(), paddedAll(eleven));
    ASSERT_TRUE(list.remove(eleven[3]));
    list.save(h.files, ListName);

    const std::string& bytes = h.store.contents(ListPath);
    // Ten names and END need two records, but the file keeps its three: a save does not shorten
    // it, and the third record stays byte for byte.
    ASSERT_EQ(bytes.size(), 420u);
    EXPECT_EQ(bytes.substr(140, 14), LeagueTeamList::EndMarker);
    EXPECT_EQ(bytes.substr(280), stale);
    std::vector<std::string> ten = eleven;
    // Index 3 is TEAM103, the name removed from the list above.
    ten.erase(ten.begin() + 3);
    EXPECT_EQ(LeagueTeamList::load(h.files, ListName).names(), paddedAll(ten));
}

TEST(LeagueTeamList, MarkerInsideAnEarlierRecordEndsOnlyThatRecord) {
    test::Harness h;
    // The junk after each END is skipped, and reading takes up again at the start of the next
    // record with CHARLIE.
    h.store.put(ListPath, record({"ALPHA", "BRAVO", "END", "JUNK1", "JUNK2"}) +
                              record({"CHARLIE", "DELTA", "END", "JUNK3"}));
    EXPECT_EQ(LeagueTeamList::load(h.files, ListName).names(),
              paddedAll({"ALPHA", "BRAVO", "CHARLIE", "DELTA"}));
}

TEST(LeagueTeamList, NamesCompareBlankPadded) {
    LeagueTeamList list;
    EXPECT_TRUE(list.add("OWLS"));
    // Four letters and ten blanks are the stored form of OWLS itself. The shorter padding below
    // comes to the same 14 characters, so both are duplicates, and add reports them by returning
    // false.
    EXPECT_FALSE(list.add("OWLS          "));
    EXPECT_FALSE(list.add("OWLS    "));
    EXPECT_TRUE(list.add("OWLS2"));
    EXPECT_EQ(list.names(), paddedAll({"OWLS", "OWLS2"}));
}

TEST(LeagueTeamList, AddKeepsCharacterCodeOrder) {
    LeagueTeamList list;
    for (const char* name : {"ZEBRAS", "alpha", "MIDDLE", "ALPHA", "A1", "ZEBRA"}) {
        ASSERT_TRUE(list.add(name));
    }
    // Capitals come before small letters, so alpha is last. ZEBRA comes before ZEBRAS because its
    // padding blank has a lower code than S.
    EXPECT_EQ(list.names(), paddedAll({"A1", "ALPHA", "MIDDLE", "ZEBRA", "ZEBRAS", "alpha"}));
}

TEST(LeagueTeamList, TeamsSharingTheirFirstEightCharactersShareOneFile) {
    // Both names are cut to LAKEVIEW, so they lead to one file, although the list below accepts
    // them as two different entries.
    EXPECT_EQ(teamFileName("", "", "LAKEVIEWHAWKS"), teamFileName("", "", "LAKEVIEWOWLS"));
    LeagueTeamList list;
    list.add("LAKEVIEWOWLS");
    list.add("LAKEVIEWHAWKS");
    list.add("BAYPORT");
    // Removal goes by the file's name: the first of the two in the list is taken out.
    ASSERT_TRUE(list.remove("LAKEVIEWOWLS"));
    // LAKEVIEWHAWKS sorts ahead of LAKEVIEWOWLS and has the same file name, so it is the entry
    // taken out even though the other name was given.
    EXPECT_EQ(list.names(), paddedAll({"BAYPORT", "LAKEVIEWOWLS"}));
    EXPECT_FALSE(list.remove("RIVERTON"));
    EXPECT_EQ(list.count(), 2);
}

TEST(LeagueTeamList, LengthNotAWholeNumberOfRecords) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    std::vector<std::string> ten = teams(10);
    // The 70 extra bytes of the first case hold five entries, so its three names, 42 bytes,
    // survive the cut whole. In the short first record ALPHA and END are both complete within the
    // 60 bytes, yet nothing is read, because the record count comes from the length alone: 60 of
    // 140 rounds to 0.
    const Case cases[] = {
        // 1.5 records count as 2; the cut-off record reads blank-padded.
        {"half a record more", record(ten) + record({"XRAY", "YANKEE", "ZULU"}).substr(0, 70),
         [&] {
             auto n = ten;
             n.insert(n.end(), {"XRAY", "YANKEE", "ZULU"});
             return n;
         }()},
        // 1.07 records count as 1.
        {"a few bytes more", record(ten) + "XRAY", ten},
        // Less than half a record counts as none.
        {"a short first record", record({"ALPHA", "END"}).substr(0, 60), {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        test::Harness h;
        h.store.put(ListPath, c.bytes);
        EXPECT_EQ(LeagueTeamList::load(h.files, ListName).names(), paddedAll(c.names)) << c.what;
    }
}

TEST(LeagueTeamList, LastRecordWithoutMarkerReadsItsTenEntries) {
    test::Harness h;
    h.store.put(ListPath, record(teams(10)));
    LeagueTeamList list = LeagueTeamList::load(h.files, ListName);
    ASSERT_EQ(list.count(), 10);
    // The loaded file had no END at all; saving the eleventh name writes one after it, in a new
    // second record.
    ASSERT_TRUE(list.add("ZULU"));
    list.save(h.files, ListName);
    std::vector<std::string> eleven = teams(10);
    eleven.push_back("ZULU");
    EXPECT_EQ(h.store.contents(ListPath).substr(140), record({"ZULU", "END"}));
    EXPECT_EQ(LeagueTeamList::load(h.files, ListName).names(), paddedAll(eleven));
}

TEST(LeagueTeamList, FailedSaveLeavesTheOldFileWhole) {
    test::Harness h;
    std::string old = record({"ALPHA", "BRAVO", "END"});
    h.store.put(ListPath, old);
    LeagueTeamList list = LeagueTeamList::load(h.files, ListName);
    list.add("CHARLIE");
    // With no write allowed to succeed, the save fails at its first one.
    h.store.failWritesAfter(0, err::DiskFull);
    try {
        list.save(h.files, ListName);
        // FAIL returns from the test at once, so a save that wrongly succeeds does not run on to
        // the checks below.
        FAIL() << "the save should have failed";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::DiskFull);
    }
    EXPECT_EQ(h.store.contents(ListPath), old);
}

TEST(LeagueTeamList, FullListRefusesANewName) {
    LeagueTeamList list;
    // A list counts as full at Capacity - 1 names, here TEAM100 to TEAM198.
    for (const std::string& name : teams(LeagueTeamList::Capacity - 1)) {
        ASSERT_TRUE(list.add(name));
    }
    EXPECT_TRUE(list.isFull());
    // A name already present gives false even when the list is full; the error is kept for a name
    // that would need a new place.
    EXPECT_FALSE(list.add("TEAM100"));
    try {
        list.add("ZULU");
        FAIL() << "a full list took a name";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), LeagueTeamList::FullError);
    }
    EXPECT_EQ(list.count(), LeagueTeamList::Capacity - 1);
    EXPECT_EQ(list.names().back(), entry("TEAM198"));
}

// A blank name sorts first and "END" among the names: stored, either would end the list where
// it stands, and the teams after it would be lost at the next load.
TEST(LeagueTeamList, NamesThatWouldEndTheListAreRefused) {
    test::Harness h;
    LeagueTeamList list;
    for (std::string_view name : {"ALPHA", "OMEGA"}) {
        ASSERT_TRUE(list.add(name));
    }
    for (std::string_view name : {"END", "END           ", "", "   "}) {
        // The name is judged in its padded form, so END with and without blanks is the same
        // marker, and an empty name is the same as a blank one.
        EXPECT_EQ(test::errorOf([&] { list.add(name); }), err::BadFileName) << '"' << name << '"';
    }
    EXPECT_EQ(list.names(), paddedAll({"ALPHA", "OMEGA"}));
    // Names that merely look like the marker are teams like any other.
    for (std::string_view name : {"end", "ENDS", " END"}) {
        EXPECT_TRUE(list.add(name)) << name;
    }
    list.save(h.files, ListName);
    // The leading blank puts " END" first and the small letters put "end" last; all five come
    // back, so none of them was taken for the marker.
    EXPECT_EQ(LeagueTeamList::load(h.files, ListName).names(),
              paddedAll({" END", "ALPHA", "ENDS", "OMEGA", "end"}));
}

TEST(LeagueTeamList, MissingFileIsRefusedAndNotCreated) {
    test::Harness h;
    try {
        LeagueTeamList::load(h.files, ListName);
        FAIL() << "a missing list loaded";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
    }
    // A load that fails must not leave an empty file behind, which a later load would read as a
    // league without teams.
    EXPECT_FALSE(h.store.exists(ListPath));
}

} // namespace
} // namespace il

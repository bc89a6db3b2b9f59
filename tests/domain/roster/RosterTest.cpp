/*
 * Checks on small hand-built rosters that sorting moves a deleted entry behind the remaining
 * players, and that the highest block and the record limit follow the entries appended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/roster/Roster.h"

namespace il::domain {
namespace {

RosterEntry entry(const std::string& last, const std::string& first, int block) {
    RosterEntry e;
    e.LastName = last;
    e.FirstName = first;
    e.BlockStart = std::to_string(block);
    return e;
}

// Positions run from 1 to count(); the names come back padded with blanks, so Smith, Al gives
// "Smith Al".
std::vector<std::string> order(const Roster& r) {
    std::vector<std::string> names;
    for (int p = 1; p <= r.count(); ++p) {
        names.push_back(r.at(p).LastName.substr(0, 6) + r.at(p).FirstName.substr(0, 2));
    }
    return names;
}

TEST(TeamBaseRoster, SortKeepsTheEndMarkerAfterEveryPlayer) {
    Roster r;
    // '{' follows 'z' in ASCII, so "{brace" sorts after "zzzzz", and the marker must still come
    // behind it.
    r.load({entry("zzzzz", "A", 82), entry("Smith", "Zo", 87), entry("Smith", "Al", 92),
            entry("{brace", "B", 97)});
    r.at(2).LastName.assign(RosterEntry::EndMarker); // a deleted entry
    r.sort();
    EXPECT_EQ(r.count(), 3);
    EXPECT_EQ(order(r), (std::vector<std::string>{"Smith Al", "zzzzz A ", "{braceB "}));
    EXPECT_TRUE(r.at(4).isEndMarker());
}

TEST(TeamBaseRoster, HighestBlockAndTheRosterRecordsLimit) {
    Roster r;
    EXPECT_EQ(r.highestBlock(), Roster::NoBlock);
    EXPECT_EQ(r.highestBlockPosition(), 0);
    for (int i = 0; i < 80; ++i) {
        r.append(entry(std::to_string(100 + i), "", 87 + 5 * i));
    }
    EXPECT_EQ(r.highestBlock(), 87 + 5 * 79);
    EXPECT_TRUE(r.fitsRosterRecords());
    // 80 entries, the last at block 482, still fit; this 81st does not.
    r.append(entry("Q", "", 999));
    EXPECT_FALSE(r.fitsRosterRecords());
}

} // namespace
} // namespace il::domain

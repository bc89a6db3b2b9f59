/*
 * Checks that two sessions working on the same folder don't overwrite each other's changes. Each
 * test loads or locks through one Files object, writes through the other, then compares the bytes
 * on disk or a fresh load. A stale team image is refused as a whole, a stale team list is merged,
 * and a season update is refused while the other side holds the team file's lock.
 */
#include <gtest/gtest.h>

#include <string>

#include "backends/files/HostFileStore.h"
#include "data/GameState.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "domain/game/GameColumns.h"
#include "domain/season/SeasonFileUpdate.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "support/ErrorNumber.h"
#include "support/FakeEnvironment.h"
#include "support/TeamBuilder.h"
#include "support/TempFolder.h"

namespace il {
namespace {

using domain::batter;
using domain::BatterColumn;
using namespace std::chrono_literals;
using test::errorOf;

// Two copies of the system on one league folder: each has its own store, as two processes
// would.
struct TwoCopiesOnOneLeague : ::testing::Test {
    // Members are built in this order: the folder, environment and stores must exist before the
    // two Files objects that are constructed from them.
    test::TempFolder dir;
    FakeEnvironment env;
    HostFileStore firstStore;
    HostFileStore secondStore{100ms};
    Files first{firstStore, env, dir.path()};
    Files second{secondStore, env, dir.path()};

    void SetUp() override {
        test::TeamBuilder("TIGERS")
            .player("ADAMS", "AL")
            .player("BAKER", "BO")
            .write(first, "TIGERS.TEM");
        LeagueTeamList list;
        list.add("LIONS");
        list.add("TIGERS");
        list.save(first, "tlx01.dat");
    }
    // Reads the disk directly rather than through either store, so comparisons see the actual
    // bytes.
    std::string file(const std::string& name) { return test::readWholeFile(dir / name); }
};

TEST_F(TwoCopiesOnOneLeague, APlayerSaveOverAFileTheOtherCopyChangedIsRefused) {
    TeamFileImage mine = TeamFileImage::load(first, "TIGERS.TEM");
    TeamFileImage theirs = TeamFileImage::load(second, "TIGERS.TEM");
    RosterEntry entry = theirs.rosterEntry(1);
    entry.FirstName = "ALBERT";
    theirs.setRosterEntry(1, entry);
    theirs.save(second);
    const std::string saved = file("TIGERS.TEM");

    // Entry 2 is not the one the other copy changed, yet the save is still refused: the conflict
    // counts for the whole file, not per player.
    entry = mine.rosterEntry(2);
    entry.FirstName = "BOB";
    mine.setRosterEntry(2, entry);
    EXPECT_EQ(errorOf([&] { mine.save(first); }), err::PermissionDenied);
    EXPECT_EQ(file("TIGERS.TEM"), saved);

    // A copy's own saves follow each other without a refusal.
    entry.FirstName = "ALBERT";
    theirs.setRosterEntry(2, entry);
    theirs.save(second);
    // Passes only if the save before it also renewed what this image takes as the file's known
    // state.
    theirs.save(second);
    EXPECT_EQ(TeamFileImage::load(first, "TIGERS.TEM").rosterEntry(2).FirstName.substr(0, 6),
              "ALBERT");
}

TEST_F(TwoCopiesOnOneLeague, TeamsAddedAndRemovedByBothCopiesAreAllKept) {
    LeagueTeamList mine = LeagueTeamList::load(first, "tlx01.dat");
    LeagueTeamList theirs = LeagueTeamList::load(second, "tlx01.dat");
    theirs.add("BEARS");
    theirs.remove("LIONS");
    theirs.save(second, "tlx01.dat");
    // This list still holds LIONS and knows nothing of BEARS. Its save must apply just its own
    // change, adding WOLVES, to the list now on disk: BEARS, TIGERS, WOLVES.
    mine.add("WOLVES");
    mine.save(first, "tlx01.dat");

    const std::vector<std::string> expected{LeagueTeamList::padded("BEARS"),
                                            LeagueTeamList::padded("TIGERS"),
                                            LeagueTeamList::padded("WOLVES")};
    EXPECT_EQ(LeagueTeamList::load(first, "tlx01.dat").names(), expected);
    // The saved object takes over the merged names too, not just the file.
    EXPECT_EQ(mine.names(), expected);
}

TEST_F(TwoCopiesOnOneLeague, ASeasonUpdateWhileTheOtherCopyWritesIsRefusedWithNothingWritten) {
    const std::string before = file("TIGERS.TEM");
    GameState game;
    game.TeamName = "TIGERS";
    game.TeamFileName = "TIGERS.TEM";
    game.TeamUpdated = game.BattersUpdated = game.PitchersUpdated = True;
    game.StandardInnings = 9;
    batter(game, 1, BatterColumn::G) = 1;
    batter(game, 1, BatterColumn::AB) = 4;
    {
        // Held until the closing brace; the same update is repeated after that.
        auto held = first.lock("TIGERS.TEM");
        EXPECT_EQ(errorOf([&] { domain::addGameToTeamFile(second, game); }), err::PermissionDenied);
        EXPECT_EQ(file("TIGERS.TEM"), before);
        EXPECT_FALSE(second.probe("TIGERS.BAK"));
        EXPECT_FALSE(second.probe("TIGERS.GAMES.jsonl"));
        EXPECT_EQ(game.SeasonUpdated, False);
    }
    // The refused attempt left the game unchanged enough to be added now, with the same object.
    domain::addGameToTeamFile(second, game);
    EXPECT_EQ(game.SeasonUpdated, True);
    // The backup holds the team file as it stood before the update.
    EXPECT_EQ(file("TIGERS.BAK"), before);
    EXPECT_NE(file("TIGERS.TEM"), before);
}

} // namespace
} // namespace il

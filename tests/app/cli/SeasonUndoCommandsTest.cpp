// restore and rebuild undo changes: each lists the players and figures it would change, asks
// unless --yes is given, and says what it did.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CommandSet.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/GameState.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/game/GameColumns.h"
#include "domain/league/RosterImport.h"
#include "domain/season/SeasonFileUpdate.h"
#include "services/Files.h"
#include "support/FakeEnvironment.h"
#include "support/TeamBuilder.h"
#include "support/TempFolder.h"

namespace il {
namespace {

using domain::batter;
using domain::BatterColumn;

// A league of one team, HAWKS, whose season began with its journal: one game added, ADAMS's
// 4 at bats and 2 hits.
struct SeasonUndo : ::testing::Test {
    test::TempFolder dir;
    FakeEnvironment env;
    HostFileStore store;
    // Members are set up in the order they are declared, so dir, env and store must stay above
    // files, which is built from them.
    Files files{store, env, dir.path()};
    const std::string team = teamFileName("", "", "HAWKS");

    struct Ran {
        int status;
        std::string out, err;
    };

    void SetUp() override {
        LeagueTeamList list;
        list.add("HAWKS");
        list.save(files, "tlx01.dat");
        test::TeamBuilder("HAWKS")
            .player("ADAMS", "A")
            .player("BAKER", "B", "2")
            .write(files, team);
        GameState g;
        g.TeamFileName = team;
        g.OpponentName = "RIVALS";
        g.HomeOrVisitor = 1;
        g.StandardInnings = g.GameInnings = 9;
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = 4;
        batter(g, 1, BatterColumn::H) = 2;
        // The update keeps the team file as it was before the game as the backup, HAWKS.BAK.
        // Restore goes back to that file, which is why it lists ADAMS's games as 1 -> 0.
        domain::addGameToTeamFile(files, g, "2026-12-01");
    }

    // ADAMS's season at bats, typed over by hand in the team data base.
    void typeAtBats(const std::string& text) {
        std::string bytes = files.readWhole(team);
        // Byte 82 * 60 + 8 = 4928 begins ADAMS's at bats, a field 4 characters wide in block 82.
        // Text of another length, such as "19" without its two blanks, would change the file's
        // length and shift the bytes behind it.
        bytes.replace(static_cast<std::size_t>(82 * 60 + 8), 4, text);
        files.replaceWhole(team, bytes);
    }
    std::string file() { return files.readWhole(team); }

    // Runs the command line with `answer` on the standard input.
    Ran run(std::vector<std::string> args, const std::string& answer = "") {
        CommandSet commands;
        addRestoreCommand(commands);
        addJournalCommands(commands);
        // The folder goes in right after the command's name, so "rebuild hawks" runs as "rebuild
        // -C folder hawks". args must hold at least that name, since begin() + 1 of an empty list
        // is past its end.
        args.insert(args.begin() + 1, {"-C", dir.path()});
        std::istringstream in(answer);
        std::streambuf* keptIn = std::cin.rdbuf(in.rdbuf());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status =
            commands.run(args, [](const auto&, const auto&, const auto&) { return 99; });
        Ran ran{status, testing::internal::GetCapturedStdout(),
                testing::internal::GetCapturedStderr()};
        // cin must get its own buffer back before this method returns: the buffer of `in` ends
        // here, and a later read through cin would go to one that is gone.
        std::cin.rdbuf(keptIn);
        std::cin.clear();
        return ran;
    }
};

TEST_F(SeasonUndo, RebuildListsTheFiguresItPutsRightAndAsks) {
    typeAtBats("  19");
    const std::string typed = file();
    const std::string backup = files.readWhole(teamBackupName(team));
    const std::string listing = "Working the season totals of HAWKS out again from the 1 game of "
                                "its journal changes 1 player:\n"
                                "  ADAMS A #1: AtBats 19 -> 4\n";

    // The empty answer is the end of the input, with no line to read, and counts as a no just as n
    // does.
    for (const char* answer : {"n\n", ""}) {
        Ran no = run({"rebuild", "hawks"}, answer);
        EXPECT_EQ(no.status, 1);
        EXPECT_EQ(no.out, listing);
        EXPECT_NE(no.err.find("Replace these figures with those of the journal? (y/N) "),
                  std::string::npos)
            << no.err;
        EXPECT_NE(no.err.find("nothing was changed"), std::string::npos) << no.err;
        EXPECT_EQ(file(), typed);
        EXPECT_EQ(files.readWhole(teamBackupName(team)), backup);
    }

    Ran yes = run({"rebuild", "hawks"}, "y\n");
    EXPECT_EQ(yes.status, 0) << yes.err;
    EXPECT_EQ(yes.out.substr(0, listing.size()), listing);
    EXPECT_NE(yes.out.find("Season totals of HAWKS worked out again"), std::string::npos);
    EXPECT_EQ(readCount(TeamFileImage::fromBytes(team, file()).block(82).batting.AtBats), 4);
    // The rebuild keeps the file it replaced as the backup: the one with 19 at bats, no longer the
    // one from before the game.
    EXPECT_EQ(files.readWhole(teamBackupName(team)), typed);

    // Nothing left to put right: nothing asked, nothing written, the backup kept.
    Ran again = run({"rebuild", "hawks"});
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("already agree"), std::string::npos) << again.out;
    // Had this run replaced the file as the first one did, the backup would now hold 4 at bats in
    // place of 19.
    EXPECT_EQ(files.readWhole(teamBackupName(team)), typed);

    typeAtBats("  29");
    Ran forced = run({"rebuild", "--yes", "hawks"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(forced.out.find("  ADAMS A #1: AtBats 29 -> 4\n"), std::string::npos);
    // The question goes to the error stream, as the refused runs show, so an empty one means that
    // --yes skipped it.
    EXPECT_EQ(forced.err, "");
}

TEST_F(SeasonUndo, RestoreListsWhatItUndoesAsksAndSaysWhatItDid) {
    // Since the season update: BAKER's first name typed again, a player imported.
    TeamFileImage image = TeamFileImage::load(files, team);
    RosterEntry baker = image.rosterEntry(2);
    baker.FirstName = "BOB";
    image.setRosterEntry(2, baker);
    // The first name stands in the roster entry and again in the header of the player's block, so
    // both are changed to keep them alike.
    PlayerBlock block = image.block(baker.blockStart());
    block.header.FirstName = "BOB";
    image.setBlock(baker.blockStart(), block);
    ASSERT_TRUE(
        domain::importRoster(image, "last,first,number,position\nAARON,HANK,97,9\n").empty());
    image.save(files);
    const std::string current = file();
    // Saving the image leaves the backup of the season update in place, so `before` holds neither
    // BOB nor AARON nor the game.
    const std::string before = files.readWhole(teamBackupName(team));

    Ran no = run({"restore", "hawks"}, "no\n");
    EXPECT_EQ(no.status, 1);
    EXPECT_EQ(file(), current);
    const std::string heading =
        "Putting back HAWKS's team file from " + dir.path() + "/HAWKS.BAK changes 3 players:\n";
    EXPECT_EQ(no.out.substr(0, heading.size()), heading) << no.out;
    // One line for each kind of change: a player added, figures, a name. The ADAMS line has no
    // line end here, so figures listed after his at bats are left unchecked.
    for (const char* line :
         {"  AARON HANK #97: taken off the roster\n", "  ADAMS A #1: Games 1 -> 0, AtBats 4 -> 0",
          "  BAKER BOB #2: FirstName BOB -> B\n"}) {
        EXPECT_NE(no.out.find(line), std::string::npos) << line << " in " << no.out;
    }
    EXPECT_NE(no.err.find("nothing restored"), std::string::npos) << no.err;

    Ran yes = run({"restore", "hawks"}, "y\n");
    EXPECT_EQ(yes.status, 0) << yes.err;
    EXPECT_EQ(file(), before);
    EXPECT_NE(yes.out.find("is back as it was before its last season update: 3 players changed "
                           "as listed above;"),
              std::string::npos)
        << yes.out;
    EXPECT_NE(yes.out.find("The season totals no longer hold game 1 of the journal (2026-12-01 "
                           "vs RIVALS).\n"),
              std::string::npos)
        << yes.out;

    // The undo puts the game back, and says so.
    Ran undo = run({"restore", "-y", "hawks"});
    EXPECT_EQ(undo.status, 0) << undo.err;
    // The first restore kept the file it replaced as the new backup, so a second one brings back
    // the game, BOB and AARON together.
    EXPECT_EQ(file(), current);
    EXPECT_NE(undo.out.find("The season totals hold game 1 of the journal (2026-12-01 vs RIVALS) "
                            "again.\n"),
              std::string::npos)
        << undo.out;
}

} // namespace
} // namespace il

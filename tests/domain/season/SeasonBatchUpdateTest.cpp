// Games added together (SeasonBatchUpdate) against the same games added one by one
// (addGameToTeamFile): the same files, byte for byte, whatever the journal's end; and a change
// of several games killed at any step, read before and after the next start.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "domain/game/GameColumns.h"
#include "domain/game/GameRoster.h"
#include "domain/journal/GameJournal.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonBatchUpdate.h"
#include "domain/season/SeasonFileUpdate.h"
#include "domain/season/SeasonJournal.h"
#include "services/Errors.h"
#include "support/Harness.h"
#include "support/LeagueBuilder.h"
#include "support/TeamBuilder.h"

namespace il::domain {
namespace {

using Snapshot = std::map<std::string, std::string>;

Snapshot filesOf(const MemoryFileStore& store) {
    Snapshot out;
    for (const std::string& path : store.paths()) {
        out[path] = store.contents(path);
    }
    return out;
}

// How the journal ends before the games come.
enum class JournalEnd {
    Whole,
    CutShort,        // its last line cut in half: set aside by the first game
    CutShortInPlace, // cut, and the damaged lines' file a folder: the line stays where it is
};

// TIGERS (three players) with two games in its season, its journal ending as asked.
struct Team {
    test::Harness h;
    std::string file;

    explicit Team(JournalEnd end) {
        test::saveLeagueList(h, {"TIGERS"});
        test::TeamBuilder b("TIGERS");
        b.player("ADAMS", "A", "1", "7").player("BAKER", "B", "2", "1");
        b.player("COLE", "C", "3", "2");
        file = b.save(h);
        GameState first = game(4, 2, 6.2f);
        addGameToTeamFile(h.files, first, "2026-05-01");
        GameState second = game(3, 1, 2.1f);
        addGameToTeamFile(h.files, second, "2026-05-02");
        if (end != JournalEnd::Whole) {
            const std::string journal = h.store.contents("data/TIGERS.GAMES.jsonl");
            const auto start = journal.rfind('\n', journal.size() - 2) + 1;
            h.store.put("data/TIGERS.GAMES.jsonl",
                        journal.substr(0, start + (journal.size() - start) / 2));
        }
        if (end == JournalEnd::CutShortInPlace) {
            h.store.addFolder("data/TIGERS.GAMES.damaged");
        }
    }

    GameState game(int atBats, int hits, float innings, int standard = 9) const {
        GameState g;
        g.TeamName = "TIGERS";
        g.TeamFileName = file;
        g.OpponentName = "RIVALS";
        g.StandardInnings = static_cast<std::int16_t>(standard);
        g.GameInnings = 9;
        batter(g, 1, BatterColumn::G) = 1;
        batter(g, 1, BatterColumn::AB) = static_cast<std::int16_t>(atBats);
        batter(g, 1, BatterColumn::H) = static_cast<std::int16_t>(hits);
        pitcher(g, 2, PitcherColumn::G) = 1;
        pitcher(g, 2, PitcherColumn::W) = 1;
        g.PitcherInnings[2] = innings;
        return g;
    }

    // The three games the tests add, the last one's runs by inning unknown.
    struct Added {
        GameState game;
        const char* date;
        GameLineNotes notes;
    };
    std::vector<Added> games() const {
        return {{game(5, 3, 7.0f), "2026-05-03", {}},
                {game(2, 0, 1.1f, 7), "2026-05-04", {}},
                {game(4, 4, 9.0f), "2026-05-05", {.inningsUnknown = true}}};
    }

    std::optional<int> journalGames() {
        if (!h.files.probe(file)) {
            return std::nullopt;
        }
        int games = 0;
        for (const JournalGame& g : liveJournal(h.files, file)) {
            games += g.removed ? 0 : 1;
        }
        return games;
    }
};

std::vector<SeasonUpdateNotice::Kind> kindsOf(const std::vector<SeasonUpdateNotice>& notices) {
    std::vector<SeasonUpdateNotice::Kind> kinds;
    kinds.reserve(notices.size());
    for (const SeasonUpdateNotice& n : notices) {
        kinds.push_back(n.kind);
    }
    return kinds;
}

const JournalEnd Ends[] = {JournalEnd::Whole, JournalEnd::CutShort, JournalEnd::CutShortInPlace};

TEST(SeasonBatchUpdate, GamesAddedTogetherWriteWhatTheyWriteOneByOne) {
    for (JournalEnd end : Ends) {
        SCOPED_TRACE(static_cast<int>(end));
        Team oneByOne(end);
        std::vector<SeasonUpdateNotice> toldOneByOne;
        for (Team::Added& a : oneByOne.games()) {
            for (const SeasonUpdateNotice& n :
                 addGameToTeamFile(oneByOne.h.files, a.game, a.date, a.notes)) {
                toldOneByOne.push_back(n);
            }
        }

        Team together(end);
        SeasonBatchUpdate batch(together.h.files, together.file, "import of games");
        for (const Team::Added& a : together.games()) {
            batch.add(a.game, a.date, a.notes);
        }
        EXPECT_EQ(batch.games(), 3);
        const std::vector<SeasonUpdateNotice> told = batch.commit();

        EXPECT_EQ(filesOf(together.h.store), filesOf(oneByOne.h.store));
        EXPECT_EQ(kindsOf(told), kindsOf(toldOneByOne));
        EXPECT_EQ(together.journalGames(), oneByOne.journalGames());
        EXPECT_TRUE(journalDisagreements(together.h.files, together.file).empty());
    }
}

// A game whose lines belong to a player the roster does not have is refused, and the games
// before it still go in with the change.
TEST(SeasonBatchUpdate, AGameOfAPlayerNotOnTheRosterIsRefusedAlone) {
    Team team(JournalEnd::Whole);
    SeasonBatchUpdate batch(team.h.files, team.file, "import of games");
    batch.add(team.game(5, 3, 7.0f), "2026-05-03");
    const std::string before = batch.teamFile();
    GameState stranger = team.game(1, 1, 1.0f);
    stranger.RosterNames[4] = "ZIMMER Z";
    batter(stranger, 4, BatterColumn::G) = 1;
    EXPECT_THROW(batch.add(stranger, "2026-05-04"), PlayersNotOnRoster);
    EXPECT_EQ(batch.teamFile(), before);
    batch.commit();
    EXPECT_EQ(team.journalGames(), 3);
}

// Killed at each step of its change: at once the journal counts the games of the team file on
// the disk, each once (a change not committed has its lines in the journal, which are not
// believed); after the next start every file is as before or as after the games.
TEST(SeasonBatchUpdate, AChangeKilledAtAnyStepIsOldOrNew) {
    for (JournalEnd end : {JournalEnd::Whole, JournalEnd::CutShortInPlace}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto addAll = [](Team& t) {
            SeasonBatchUpdate batch(t.h.files, t.file, "import of games");
            for (const Team::Added& a : t.games()) {
                batch.add(a.game, a.date, a.notes);
            }
            batch.commit();
        };
        Team clean(end);
        const Snapshot before = filesOf(clean.h.store);
        const std::optional<int> gamesBefore = clean.journalGames();
        const std::string teamBefore = clean.h.store.contents("data/TIGERS.TEM");
        clean.h.store.clearFaults();
        addAll(clean);
        const int steps = static_cast<int>(clean.h.store.steps().size());
        const Snapshot after = filesOf(clean.h.store);
        ASSERT_EQ(*clean.journalGames(), *gamesBefore + 3);
        for (int at = 0; at < steps; ++at) {
            SCOPED_TRACE("killed at step " + std::to_string(at));
            Team t(end);
            t.h.store.killAtStep(at);
            EXPECT_THROW(addAll(t), MemoryFileStore::Killed);
            t.h.store.clearFaults();
            const bool oldTeamFile = t.h.store.contents("data/TIGERS.TEM") == teamBefore;
            EXPECT_EQ(t.journalGames(), oldTeamFile ? *gamesBefore : *gamesBefore + 3);
            finishPendingChanges(t.h.files, "tlx01.dat");
            const Snapshot now = filesOf(t.h.store);
            EXPECT_TRUE(now == before || now == after);
            EXPECT_EQ(now == after, !oldTeamFile);
        }
    }
}

} // namespace
} // namespace il::domain

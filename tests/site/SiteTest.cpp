#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/league/SampleLeague.h"
#include "domain/league/SampleSeason.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "site/HtmlText.h"
#include "site/League.h"
#include "site/PageFrame.h"
#include "site/Site.h"
#include "site/Standings.h"
#include "support/FakeEnvironment.h"

namespace il::site {
namespace {

struct League {
    explicit League(bool played) : files(store, env, "league") {
        store.addFolder("league");
        domain::writeSampleLeague(files);
        if (played) {
            games = domain::playSampleSeason(files, domain::sampleTeamNames());
        }
    }
    MemoryFileStore store;
    FakeEnvironment env;
    Files files;
    int games = 0;
};

TEST(SiteText, EscapesSlugsAndRelativeLinks) {
    EXPECT_EQ(escaped("O'Neil & <Sons> \"Jr\""), "O&#39;Neil &amp; &lt;Sons&gt; &quot;Jr&quot;");
    EXPECT_EQ(escaped("plain"), "plain");
    EXPECT_EQ(fromCodes("  Ren\x82  "), "Ren\xC3\xA9"); // code 130 is e with an acute accent
    const std::pair<const char*, const char*> slugs[] = {
        {"St. Louis", "st-louis"}, {"CLUB 01", "club-01"}, {"--", "x"}, {"Ren\xC3\xA9", "ren"}};
    for (const auto& [text, slug] : slugs) {
        EXPECT_EQ(slugOf(text), slug) << text;
    }
    struct Link {
        const char *from, *to, *link;
    };
    const Link links[] = {{"index.html", "teams/a.html", "teams/a.html"},
                          {"teams/a.html", "teams/b.html", "b.html"},
                          {"teams/a.html", "players/p.html", "../players/p.html"},
                          {"games/g.html", "index.html", "../index.html"},
                          {"teams/a.html", "style.css", "../style.css"}};
    for (const Link& l : links) {
        EXPECT_EQ(linkFrom(l.from, l.to), l.link) << l.from << " -> " << l.to;
    }
}

TEST(SiteStandings, PercentageAndGamesBehindFromTheJournals) {
    SiteLeague league;
    league.teams.resize(3);
    auto games = [](SiteTeam& t, int won, int lost, int tied) {
        for (int r : {1, 2, 3}) {
            for (int n = 0; n < (r == 1 ? won : r == 2 ? lost : tied); ++n) {
                TeamGame g;
                g.game.gameResult = r;
                t.games.push_back(g);
            }
        }
    };
    league.teams[0].name = "THIRD";
    games(league.teams[0], 3, 6, 0);
    league.teams[1].name = "FIRST";
    games(league.teams[1], 6, 2, 1);
    league.teams[2].name = "SECOND";
    games(league.teams[2], 5, 2, 0);
    const std::vector<Standing> table = standings(league);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].team->name, "FIRST");
    EXPECT_EQ(table[0].percentage, ".750");
    EXPECT_EQ(table[0].gamesBehind, "-");
    EXPECT_EQ(table[0].tied, 1);
    EXPECT_EQ(table[1].team->name, "SECOND");
    EXPECT_EQ(table[1].percentage, ".714");
    EXPECT_EQ(table[1].gamesBehind, "0.5");
    EXPECT_EQ(table[2].percentage, ".333");
    EXPECT_EQ(table[2].gamesBehind, "3.5");
}

TEST(Site, EveryGameOnePageBothSidesAndTheSameBytesEveryTime) {
    League played(true);
    const SiteLeague league = readLeague(played.files);
    EXPECT_EQ(static_cast<int>(league.games.size()), played.games);
    for (const SiteGame& g : league.games) {
        ASSERT_TRUE(g.visitorSide && g.homeSide) << g.page;
        EXPECT_EQ(g.visitorSide->page, g.page);
        EXPECT_EQ(g.homeSide->page, g.page);
        EXPECT_EQ(domain::at(g.visitorSide->game.lineTotals, domain::LineRow::Runs),
                  domain::at(g.homeSide->game.lineTotals, domain::LineRow::OpponentRuns));
    }
    const std::map<std::string, std::string> files = siteFiles(league);
    const std::size_t players = [&] {
        std::size_t n = 0;
        for (const SiteTeam& t : league.teams) {
            EXPECT_FALSE(t.totalsBeforeJournal) << t.name;
            EXPECT_EQ(t.teamGames, static_cast<int>(t.games.size()));
            n += t.players.size();
        }
        return n;
    }();
    EXPECT_EQ(files.size(), 3 + league.teams.size() + players + league.games.size());
    for (const auto& [path, text] : files) {
        if (path.ends_with(".html")) {
            EXPECT_EQ(text.rfind("<!DOCTYPE html>", 0), 0u) << path;
            EXPECT_EQ(text.find("http"), std::string::npos) << path << " names an outside address";
        }
    }
    EXPECT_EQ(siteFiles(readLeague(played.files)), files);
}

TEST(Site, ASeasonBeforeTheJournalShowsItsStoredTotalsAndNamesAreEscapedUtf8) {
    League stored(false);
    const std::string team = domain::sampleTeamNames().front();
    const std::string file = teamFileName("", "", team);
    TeamFileImage image = TeamFileImage::load(stored.files, file);
    RosterEntry entry = image.rosterEntry(1);
    const int block = entry.blockStart();
    entry.FirstName = "Ren\x82<b>&";
    image.setRosterEntry(1, entry);
    auto header = image.view<PlayerHeader>(block);
    header.FirstName = entry.FirstName;
    image.setView(block, header);
    image.save(stored.files);

    const SiteLeague league = readLeague(stored.files);
    const SiteTeam& first = league.teams.front();
    EXPECT_TRUE(first.totalsBeforeJournal);
    EXPECT_TRUE(first.games.empty());
    EXPECT_GT(first.teamGames, 0); // the most games any player has
    const std::map<std::string, std::string> files = siteFiles(league);
    const std::string& page = files.at(first.page);
    EXPECT_NE(page.find("season totals were kept before its game journal"), std::string::npos);
    EXPECT_NE(page.find("Ren\xC3\xA9&lt;b&gt;&amp;"), std::string::npos);
    EXPECT_EQ(page.find("<b>&"), std::string::npos);
    const std::string& player = files.at(first.players.front().page);
    EXPECT_NE(player.find("stored totals, kept before the game journal began"), std::string::npos);
    EXPECT_NE(player.find("The journal holds no game of his."), std::string::npos);
}

} // namespace
} // namespace il::site

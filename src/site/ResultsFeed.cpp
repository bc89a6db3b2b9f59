/*
 * Writes the league's results for programs to read: an Atom feed of the latest dated games, a
 * sitemap of given pages, and the one-line score that the feed's entries use. Both documents are
 * built as strings, with `address` making each link whole or relative according to the league's
 * base address. No clock is read: the feed's times come from the dates of its games.
 */
#include "site/ResultsFeed.h"

#include "domain/game/GameColumns.h"
#include "site/GameSummary.h"
#include "site/HtmlText.h"
#include "site/SiteSettings.h"

namespace il::site {

namespace {

// The home team's runs and the visitor's, from one side alone (the home side when the league
// holds it).
std::pair<int, int> runsOf(const SiteGame& game) {
    // Runs and runs against are seen from the side that was picked, so they are swapped when the
    // home side is missing: a visitor's record of 3 runs against 4 gives {4, 3}.
    const TeamGame& side = anySide(game);
    const int runs = domain::at(side.game.lineTotals, domain::LineRow::Runs);
    const int against = domain::at(side.game.lineTotals, domain::LineRow::OpponentRuns);
    return game.homeSide ? std::pair{runs, against} : std::pair{against, runs};
}

// Nothing is put between the two, so a base address has to bring its own closing slash. An empty
// one leaves the path relative.
std::string address(const SiteLeague& league, const std::string& path) {
    return league.settings.baseUrl + path;
}

// Only the text is escaped; the name is written as it is and must be a valid tag name.
void appendElement(std::string& out, const char* name, const std::string& text) {
    out += '<';
    out += name;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += name;
    out += ">\n";
}

} // namespace

std::string scoreLine(const SiteGame& game) {
    // runsOf gives the home runs first, while winnerFirst is handed the visitor's first.
    const auto [home, visitor] = runsOf(game);
    return winnerFirst(game, visitor, home, true);
}

std::string resultsFeed(const SiteLeague& league, std::size_t games) {
    const std::string site = leagueTitle(league.settings);
    std::vector<const SiteGame*> latest;
    // The games are in the order of their pages, which begin with the date.
    for (auto g = league.games.rbegin(); g != league.games.rend() && latest.size() < games; ++g) {
        // An undated game has nothing to put in an entry's time, so it is passed over and does not
        // use up one of the `games` places.
        if (!anySide(*g).game.date.empty()) {
            latest.push_back(&*g);
        }
    }
    // The list runs from the newest, so its front dates the whole feed. Atom requires this
    // element, so a feed without games gets a fixed early date.
    const std::string updated =
        latest.empty() ? std::string("1970-01-01") : anySide(*latest.front()).game.date;
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<feed xmlns=\"http://www.w3.org/2005/Atom\">\n";
    appendElement(out, "title", site + ": results");
    out += "<id>";
    // An Atom id must be an absolute identifier, which a relative path is not; without a base
    // address a urn made from the site's title takes its place.
    appendEscaped(out, league.settings.baseUrl.empty() ? "urn:inningledger:" + slugOf(site)
                                                       : address(league, FeedPath));
    out += "</id>\n<updated>" + updated + "T00:00:00Z</updated>\n<author><name>";
    appendEscaped(out, site);
    out += "</name></author>\n<link rel=\"self\" href=\"";
    appendEscaped(out, address(league, FeedPath));
    out += "\"/>\n<link rel=\"alternate\" type=\"text/html\" href=\"";
    appendEscaped(out, address(league, "index.html"));
    out += "\"/>\n";
    for (const SiteGame* g : latest) {
        const std::string& date = anySide(*g).game.date;
        out += "<entry>\n";
        appendElement(out, "title", scoreLine(*g));
        out += "<id>";
        appendEscaped(out, league.settings.baseUrl.empty() ? "urn:inningledger:" + g->page
                                                           : address(league, g->page));
        out += "</id>\n<updated>" + date + "T00:00:00Z</updated>\n<link href=\"";
        appendEscaped(out, address(league, g->page));
        out += "\"/>\n";
        appendElement(out, "summary",
                      g->visitorName + " at " + g->homeName + ", " + date + ": " + scoreLine(*g) +
                          ".");
        out += "</entry>\n";
    }
    out += "</feed>\n";
    return out;
}

std::string sitemap(const SiteLeague& league, const std::vector<std::string>& pages) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    // The pages are listed in the order given, and one given twice is written twice.
    for (const std::string& page : pages) {
        out += "<url><loc>";
        appendEscaped(out, address(league, page));
        out += "</loc></url>\n";
    }
    out += "</urlset>\n";
    return out;
}

} // namespace il::site

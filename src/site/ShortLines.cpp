/*
 * Builds the two small at-a-glance tables, batting and pitching, in one pass over a list of
 * players. Both public functions only prepare that list and the page to link from, then hand over
 * to appendLines. A player can land in both tables, in one or in neither, and a table without rows
 * is left out.
 */
#include "site/ShortLines.h"

#include <vector>

#include "site/HtmlTable.h"
#include "site/Leaders.h"
#include "site/PageFrame.h"
#include "site/SeasonTables.h"
#include "site/Standings.h"

namespace il::site {

namespace {

// The short lines of `players`, each linked from the page `from` (none when it is empty).
void appendLines(std::string& out, const std::vector<const SitePlayer*>& players,
                 const std::string& from) {
    Table batting;
    batting.id = "batting-short";
    batting.caption = "Batting at a glance";
    batting.sortable = true;
    batting.columns = {{"Player", "", false},
                       {"AVG", "Batting average", true},
                       {"HR", "Home runs", true},
                       {"RBI", "Runs batted in", true},
                       {"OPS", "On-base plus slugging, OBP + SLG", true}};
    Table pitching;
    pitching.id = "pitching-short";
    pitching.caption = "Pitching at a glance";
    pitching.sortable = true;
    pitching.columns = {{"Player", "", false},
                        {"W-L", "Won and lost", false},
                        {"ERA", "Earned run average", true},
                        {"SO", "Strikeouts", true}};
    for (const SitePlayer* player : players) {
        const SitePlayer& p = *player;
        const std::string link = from.empty() ? "" : linkFrom(from, p.page);
        if (plateAppearances(p) > 0) {
            // The cells must follow the order of batting.columns above; OPS has no column of its
            // own in the row and comes from opsText.
            batting.rows.push_back(rowOf(text(p.name, link), figure(pointText(p.batting["AVG"])),
                                         figure(p.batting["HR"]), figure(p.batting["RBI"]),
                                         figure(opsText(p))));
        }
        if (hasPitched(p)) {
            pitching.rows.push_back(rowOf(text(p.name, link),
                                          text(p.pitching["W"] + "-" + p.pitching["L"]),
                                          figure(figureShown(p.pitching, "ERA", p.pitching["ERA"])),
                                          figure(p.pitching["SO"])));
        }
    }
    // Returning before the opening div keeps an empty wrapper off the page.
    if (batting.rows.empty() && pitching.rows.empty()) {
        return;
    }
    out += "<div class=\"glance\">\n";
    if (!batting.rows.empty()) {
        appendTable(out, batting);
    }
    if (!pitching.rows.empty()) {
        appendTable(out, pitching);
    }
    out += "</div>\n";
}

} // namespace

void appendShortLines(std::string& out, const SiteTeam& team) {
    std::vector<const SitePlayer*> players;
    players.reserve(team.players.size());
    for (const SitePlayer& p : team.players) {
        // The pointers refer to the team's own players, so the list is good only while the team is
        // unchanged; it is used up within this call.
        players.push_back(&p);
    }
    appendLines(out, players, team.page);
}

void appendPlayerShortLines(std::string& out, const SitePlayer& player) {
    appendLines(out, {&player}, "");
}

} // namespace il::site

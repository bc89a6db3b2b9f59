#include "site/ShortLines.h"

#include <cstdlib>

#include "site/HtmlTable.h"
#include "site/Leaders.h"
#include "site/PageFrame.h"
#include "site/SeasonTables.h"
#include "site/Standings.h"

namespace il::site {

namespace {

bool hasBatted(const SitePlayer& p) {
    for (const char* count : {"AB", "BB", "SH", "SF"}) {
        if (std::atoi(p.batting[count].c_str()) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void appendShortLines(std::string& out, const SiteTeam& team) {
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
    for (const SitePlayer& p : team.players) {
        const std::string link = linkFrom(team.page, p.page);
        if (hasBatted(p)) {
            batting.rows.push_back({text(p.name, link), figure(pointText(p.batting["AVG"])),
                                    figure(p.batting["HR"]), figure(p.batting["RBI"]),
                                    figure(opsText(p))});
        }
        if (hasPitched(p)) {
            pitching.rows.push_back({text(p.name, link),
                                     text(p.pitching["W"] + "-" + p.pitching["L"]),
                                     figure(p.pitching["ERA"]), figure(p.pitching["SO"])});
        }
    }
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

} // namespace il::site

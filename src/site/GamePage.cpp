#include <algorithm>
#include <cmath>

#include "data/Innings.h"
#include "domain/game/GameColumns.h"
#include "site/GameLines.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/ResultsFeed.h"

namespace il::site {

namespace {

using domain::LineRow;

struct SideView {
    const SiteTeam* team;
    const TeamGame* side;
    const TeamGame* other;
    const std::string& name;
    const char* id;
};

int inningRuns(const SideView& s, std::size_t inning) {
    if (s.side) {
        const auto& runs = domain::at(s.side->game.lineScore, LineRow::Runs);
        return inning < runs.size() ? runs[inning] : 0;
    }
    const auto& against = domain::at(s.other->game.lineScore, LineRow::OpponentRuns);
    return inning < against.size() ? against[inning] : 0;
}

void appendLineScore(std::string& out, const SideView& visitor, const SideView& home,
                     const std::string& page) {
    const TeamGame* any = visitor.side ? visitor.side : home.side;
    const int innings = std::max(visitor.side ? visitor.side->game.gameInnings : 0,
                                 home.side ? home.side->game.gameInnings : 0);
    Table t;
    t.id = "line-score";
    t.caption = "Line score";
    t.columns.push_back({"Team", "", false});
    for (int i = 1; i <= innings; ++i) {
        t.columns.push_back({std::to_string(i), "Inning " + std::to_string(i), true});
    }
    t.columns.push_back({"R", "Runs", true});
    t.columns.push_back({"H", "Hits", true});
    t.columns.push_back({"E", "Errors", true});
    // The home side's last half inning was not played when the visitors' pitchers made only
    // the outs of the innings before it: an "x", as a box score shows it.
    bool lastHalfUnplayed = false;
    if (visitor.side && innings > 0) {
        long outs = 0;
        for (float ip : visitor.side->lines.PitcherInnings) {
            outs += outsOf(inningsOf(ip));
        }
        lastHalfUnplayed = outs == 3 * (innings - 1) &&
                           inningRuns(home, static_cast<std::size_t>(innings - 1)) == 0;
    }
    for (const SideView* s : {&visitor, &home}) {
        std::vector<Cell> row{text(s->name, s->team ? linkFrom(page, s->team->page) : "")};
        for (int i = 0; i < innings; ++i) {
            const bool unplayed = s == &home && lastHalfUnplayed && i == innings - 1;
            row.push_back(figure(
                unplayed ? "x" : std::to_string(inningRuns(*s, static_cast<std::size_t>(i)))));
        }
        const int runs = s->side ? domain::at(s->side->game.lineTotals, LineRow::Runs)
                                 : domain::at(any->game.lineTotals, LineRow::OpponentRuns);
        row.push_back(figure(std::to_string(runs)));
        row.push_back(figure(
            s->side ? std::to_string(domain::at(s->side->game.lineTotals, LineRow::Hits)) : "-"));
        row.push_back(figure(
            s->side ? std::to_string(domain::at(s->side->game.lineTotals, LineRow::Errors)) : "-"));
        t.rows.push_back(std::move(row));
    }
    appendTable(out, t);
}

std::vector<Cell> totalsRow(const std::vector<std::vector<Cell>>& rows, std::size_t firstFigure) {
    std::vector<Cell> totals{text("Totals")};
    if (rows.empty()) {
        return totals;
    }
    for (std::size_t c = 1; c < rows.front().size(); ++c) {
        if (c < firstFigure) {
            totals.push_back(text(""));
            continue;
        }
        if (rows.front()[c].text.find('.') != std::string::npos) { // innings: in outs
            Innings total;
            for (const auto& r : rows) {
                total = addInnings(total, readInnings(r[c].text));
            }
            totals.push_back(figure(inningsNotation(total)));
            continue;
        }
        int sum = 0;
        for (const auto& r : rows) {
            sum += std::stoi(r[c].text);
        }
        totals.push_back(figure(std::to_string(sum)));
    }
    return totals;
}

void appendLines(std::string& out, const SideView& s, const std::string& page) {
    if (!s.side || !s.team) {
        return;
    }
    out += "<h2>";
    appendEscaped(out, s.name);
    out += "</h2>\n";
    Table batting;
    batting.id = std::string("batting-") + s.id;
    batting.caption = s.name + " batting";
    batting.columns = {{"Player", "", false}};
    for (const Column& c : gameBattingColumns()) {
        batting.columns.push_back(c);
    }
    Table pitching;
    pitching.id = std::string("pitching-") + s.id;
    pitching.caption = s.name + " pitching";
    pitching.columns = {{"Player", "", false}};
    for (const Column& c : gamePitchingColumns()) {
        pitching.columns.push_back(c);
    }
    for (std::size_t i = 0; i < s.team->players.size(); ++i) {
        const domain::Slot slot = i + 1;
        const SitePlayer& p = s.team->players[i];
        if (slot > GameState::Slots) {
            break;
        }
        if (playedInGame(s.side->lines, slot)) {
            std::vector<Cell> row{text(p.name, linkFrom(page, p.page))};
            for (Cell& c : gameBattingCells(s.side->lines, slot)) {
                row.push_back(std::move(c));
            }
            batting.rows.push_back(std::move(row));
        }
        if (pitched(s.side->lines, slot)) {
            std::vector<Cell> row{text(p.name, linkFrom(page, p.page))};
            for (Cell& c : gamePitchingCells(s.side->lines, slot)) {
                row.push_back(std::move(c));
            }
            pitching.rows.push_back(std::move(row));
        }
    }
    batting.footer.push_back(totalsRow(batting.rows, 1));
    pitching.footer.push_back(totalsRow(pitching.rows, 2));
    appendTable(out, batting);
    appendTable(out, pitching);
    if (!s.side->gone.empty()) {
        out += "<p class=\"note\">Not shown, no longer on the roster: ";
        for (std::size_t i = 0; i < s.side->gone.size(); ++i) {
            appendEscaped(out, (i ? ", " : "") + fromCodes(s.side->gone[i]));
        }
        out += ".</p>\n";
    }
}

std::string gameWinningRbi(const SideView& s) {
    if (!s.side || !s.team) {
        return {};
    }
    for (std::size_t i = 0; i < s.team->players.size() && i < GameState::Slots; ++i) {
        if (domain::batter(s.side->lines, i + 1, domain::BatterColumn::GWB) != 0) {
            return s.team->players[i].name + " (" + s.name + ")";
        }
    }
    return {};
}

template <std::size_t N> std::string names(const std::array<std::string, N>& list) {
    std::string joined;
    for (std::size_t i = 1; i < N; ++i) {
        std::string name = fromCodes(list[i]);
        if (!name.empty()) {
            joined += (joined.empty() ? "" : ", ") + name;
        }
    }
    return joined;
}

void appendFact(std::string& out, const char* term, const std::string& value) {
    if (value.empty()) {
        return;
    }
    out += "<dt>";
    out += term;
    out += "</dt><dd>";
    appendEscaped(out, value);
    out += "</dd>\n";
}

} // namespace

std::string gamePage(const SiteLeague& league, const SiteGame& game) {
    const SideView visitor{game.visitor, game.visitorSide, game.homeSide, game.visitorName,
                           "visitor"};
    const SideView home{game.home, game.homeSide, game.visitorSide, game.homeName, "home"};
    const TeamGame& any = game.homeSide ? *game.homeSide : *game.visitorSide;
    std::string main;
    appendLineScore(main, visitor, home, game.page);
    main += "<dl class=\"facts\">\n";
    appendFact(main, "Date", any.game.date);
    appendFact(main, "Time",
               any.game.dayNight == 1   ? "Day"
               : any.game.dayNight == 2 ? "Night"
                                        : "");
    appendFact(main, "Surface",
               any.game.playingSurface == 1   ? "Grass"
               : any.game.playingSurface == 2 ? "Artificial turf"
                                              : "");
    appendFact(main, "Innings", std::to_string(any.game.gameInnings));
    std::string winning = gameWinningRbi(visitor);
    if (winning.empty()) {
        winning = gameWinningRbi(home);
    }
    appendFact(main, "Game-winning RBI", winning);
    appendFact(main, "Umpires", names(any.game.umpires));
    std::string scorers;
    for (const TeamGame* side : {game.visitorSide, game.homeSide}) {
        if (side) {
            std::string s = names(side->game.scorers);
            if (!s.empty() && scorers.find(s) == std::string::npos) {
                scorers += (scorers.empty() ? "" : ", ") + s;
            }
        }
    }
    appendFact(main, "Scorers", scorers);
    main += "</dl>\n";
    appendLines(main, visitor, game.page);
    appendLines(main, home, game.page);
    const std::string title = game.visitorName + " at " + game.homeName +
                              (any.game.date.empty() ? "" : ", " + any.game.date);
    return pageText(league,
                    {game.page, title,
                     scoreLine(game) + (any.game.date.empty() ? "" : " on " + any.game.date) +
                         ": the line score and both teams' lines.",
                     false, false},
                    main);
}

} // namespace il::site

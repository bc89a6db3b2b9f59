/*
 * Builds the whole page of one game as a string of HTML. The game's two sides are each wrapped in
 * a SideView that also points at the opposing side, because a team from outside the league has no
 * line of its own and its runs are read from the opponent's. gamePage adds the parts in page order
 * to one string: final score, line score, decisions, proof, facts, then both teams' batting and
 * pitching tables. It hands that string to pageText for the frame. The helpers share no state
 * beyond the string they append to, so the order of the calls is the order on the page.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/Innings.h"
#include "domain/game/GameColumns.h"
#include "site/GameLines.h"
#include "site/GameSummary.h"
#include "site/HtmlTable.h"
#include "site/HtmlText.h"
#include "site/PageFrame.h"
#include "site/Pages.h"
#include "site/ResultsFeed.h"

namespace il::site {

namespace {

using domain::LineRow;

// One side as the tables need it. `team` and `side` may be null, but `other` must be set whenever
// `side` is null, since the runs are then read through it. `name` is a reference, so a view must
// not outlive the SiteGame it was made from.
struct SideView {
    const SiteTeam* team;
    const TeamGame* side;
    const TeamGame* other;
    const std::string& name;
    const char* id;
};

// Runs of one inning, counted from 0. An inning past the end of the stored row gives 0, so a side
// with a shorter row still fills each column of the table.
int inningRuns(const SideView& s, std::size_t inning) {
    if (s.side) {
        const auto& runs = domain::at(s.side->game.lineScore, LineRow::Runs);
        return inning < runs.size() ? runs[inning] : 0;
    }
    const auto& against = domain::at(s.other->game.lineScore, LineRow::OpponentRuns);
    return inning < against.size() ? against[inning] : 0;
}

// The R, H and E that end the line score and make the final score.
const Column TotalColumns[] = {{"R", "Runs", true}, {"H", "Hits", true}, {"E", "Errors", true}};

// A side's R, H and E; a team from outside the league has its runs from the other side and
// no hits or errors ("-").
void appendTotals(std::vector<Cell>& row, const TeamGame* side, const TeamGame* other) {
    addFigure(row, std::to_string(sideRuns(side, other)));
    for (const LineRow r : {LineRow::Hits, LineRow::Errors}) {
        addFigure(row, side ? std::to_string(domain::at(side->game.lineTotals, r)) : "-");
    }
}

void appendLineScore(std::string& out, const SideView& visitor, const SideView& home,
                     const std::string& page) {
    // Records that kept no runs by inning give the totals alone: no inning is shown.
    const bool inningsUnknown = (visitor.side && visitor.side->game.inningsUnknown) ||
                                (home.side && home.side->game.inningsUnknown);
    // The longer of the two recorded lengths sets the number of columns, and a side without a line
    // counts as 0. With 0 innings the table keeps only the team names and the R, H and E columns.
    const int innings = inningsUnknown ? 0
                                       : std::max(visitor.side ? visitor.side->game.gameInnings : 0,
                                                  home.side ? home.side->game.gameInnings : 0);
    Table t;
    t.id = "line-score";
    t.caption = inningsUnknown ? "Line score (the records keep no runs by inning)" : "Line score";
    t.columns.push_back({"Team", "", false});
    for (int i = 1; i <= innings; ++i) {
        t.columns.push_back({std::to_string(i), "Inning " + std::to_string(i), true});
    }
    t.columns.insert(t.columns.end(), std::begin(TotalColumns), std::end(TotalColumns));
    // The home side's last half inning was not played when the visitors' pitchers made only
    // the outs of the innings before it: an "x", as a box score shows it.
    bool lastHalfUnplayed = false;
    // The home side's outs are known only from the visitors' pitchers, so without the visitors'
    // line no "x" can be worked out.
    if (visitor.side && innings > 0) {
        long outs = 0;
        // Each pitcher's innings are turned into outs before adding, so that thirds add up
        // exactly: 6.2 and 1.1 are 20 and 4 outs, 24 together.
        for (float ip : visitor.side->lines.PitcherInnings) {
            outs += outsOf(inningsOf(ip));
        }
        // In a game of 9 innings, 3 * (9 - 1) = 24 outs mean that the home side made none in the
        // ninth. The runs must be 0 as well, because a winning run scored with nobody out also
        // leaves 24 outs although the half inning was begun.
        lastHalfUnplayed = outs == 3 * (innings - 1) &&
                           inningRuns(home, static_cast<std::size_t>(innings - 1)) == 0;
    }
    for (const SideView* s : {&visitor, &home}) {
        std::vector<Cell> row{text(s->name, s->team ? linkFrom(page, s->team->page) : "")};
        for (int i = 0; i < innings; ++i) {
            // `s` points at one of the two views of the loop, so comparing addresses is enough to
            // tell the home row. `i` counts from 0, hence the last inning is `innings - 1`.
            const bool unplayed = s == &home && lastHalfUnplayed && i == innings - 1;
            addFigure(row,
                      unplayed ? "x" : std::to_string(inningRuns(*s, static_cast<std::size_t>(i))));
        }
        appendTotals(row, s->side, s->other);
        t.rows.push_back(std::move(row));
    }
    appendTable(out, t);
}

// The final score in a box narrow enough for a phone, above the line score by inning, whose R,
// H and E columns a phone shows only after a sideways scroll.
void appendScore(std::string& out, const SiteGame& game) {
    Table t;
    t.id = "score";
    t.caption = "Final";
    t.columns = {{"Team", "", false}};
    t.columns.insert(t.columns.end(), std::begin(TotalColumns), std::end(TotalColumns));
    // Each call passes the opposing side too, because appendTotals takes the runs from there when
    // the team has no line of its own.
    auto row = [&](const SiteTeam* team, const TeamGame* side, const TeamGame* other,
                   const std::string& name) {
        std::vector<Cell> cells{text(name, team ? linkFrom(game.page, team->page) : "")};
        appendTotals(cells, side, other);
        t.rows.push_back(std::move(cells));
    };
    row(game.visitor, game.visitorSide, game.homeSide, game.visitorName);
    row(game.home, game.homeSide, game.visitorSide, game.homeName);
    appendTable(out, t);
}

// W, L and S under the line score, each pitcher with his record after the game.
void appendDecisions(std::string& out, const SiteGame& game) {
    const std::vector<Decision> decisions = gameDecisions(game);
    // A game without any decision gets no paragraph at all, rather than an empty one.
    if (decisions.empty()) {
        return;
    }
    out += "<p class=\"decisions\">";
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        const Decision& d = decisions[i];
        // The separator goes before each entry but the first, as in "W: Ann Smith (3-1); L: Carl
        // Ode (2-2)".
        out += i ? "; " : "";
        out += "<span class=\"decision\">";
        out += d.kind;
        out += ": <a href=\"";
        appendEscaped(out, linkFrom(game.page, d.player->page));
        out += "\">";
        appendEscaped(out, d.player->name);
        out += "</a>";
        // The record is empty when it can't be known from the journal, and the brackets are then
        // left out with it.
        if (!d.record().empty()) {
            appendEscaped(out, " (" + d.record() + ")");
        }
        out += "</span>";
    }
    out += "</p>\n";
}

// The game's proof: that its figures agree, or each question it leaves.
void appendProof(std::string& out, const SiteGame& game) {
    const std::vector<GameQuestion>& questions = game.questions;
    // Only decides the wording of the proven case: the comparison across the two sides is claimed
    // only where the league has both lines.
    const bool bothSides = game.visitorSide && game.homeSide;
    if (questions.empty()) {
        out += "<p class=\"proof proven\">Proven: ";
        out += bothSides ? "the figures of both sides agree with each other and across the two."
                         : "the figures of this side's line agree with each other (the other "
                           "side is not in the league).";
        out += "</p>\n";
        return;
    }
    out += "<h2>Questions</h2>\n<p class=\"proof questions\">The figures of this game do not "
           "all agree: ";
    out += std::to_string(questions.size());
    out += questions.size() == 1 ? " question" : " questions";
    out += ", as <code>inningledger prove</code> asks them. The figures are shown as they were "
           "entered.</p>\n<ul class=\"questions\">\n";
    for (const GameQuestion& q : questions) {
        out += "<li>";
        appendEscaped(out, q.side);
        out += ", ";
        appendEscaped(out, q.question.rule);
        // Looks up the rule's explanation by its name. A name that matches no entry of ProofRules
        // is still shown, just without the text in brackets.
        for (const domain::ProofRule& rule : domain::ProofRules) {
            if (q.question.rule == rule.name) {
                out += " (";
                appendEscaped(out, rule.asks);
                out += ")";
            }
        }
        out += ": ";
        // The escaping comes after fromCodes, so that it works on the characters that really go
        // into the page.
        appendEscaped(out, fromCodes(q.question.figures));
        out += "</li>\n";
    }
    out += "</ul>\n";
}

// Writes a side's heading, its two tables and the note on players who are gone. A side needs both
// its line and its roster here, as the line holds figures by slot and the roster gives the names
// and links.
void appendLines(std::string& out, const SideView& s, const std::string& page) {
    if (!s.side || !s.team) {
        return;
    }
    out += "<h2>";
    appendEscaped(out, s.name);
    out += "</h2>\n";
    Table batting;
    // The id of the view keeps the tables of the two sides apart on the one page:
    // "batting-visitor" and "batting-home".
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
    // The smaller of the two limits keeps both lookups in range: `players[i]` counts from 0 and
    // the slot, `i + 1`, from 1. With a roster of 20, the loops read players 0 to 19 and slots 1
    // to 20.
    const std::size_t slots = std::min<std::size_t>(s.team->players.size(), GameState::Slots);
    const GameState& lines = s.side->lines;
    {
        // The writer is driven in a fixed order: a row is started, gets its heading and cells and
        // is ended, the footer follows the last player, and finish comes last. The block ends this
        // writer before the pitching table begins on the same string.
        TableWriter w(out, batting);
        GameLineTotals totals;
        bool any = false;
        for (std::size_t i = 0; i < slots; ++i) {
            const domain::Slot slot = i + 1;
            if (!playedInGame(lines, slot)) {
                continue;
            }
            const SitePlayer& p = s.team->players[i];
            w.startRow();
            w.heading(p.name, linkFrom(page, p.page));
            writeGameBattingCells(w, lines, slot);
            w.endRow();
            // Added for exactly the slots that got a row, so the footer is the sum of the rows
            // above it.
            totals.addBatting(lines, slot);
            any = true;
        }
        w.startFooter();
        w.startRow();
        w.heading("Totals");
        // Without a player's row the footer holds its heading alone, not a line of zeros.
        if (any) {
            totals.writeBatting(w);
        }
        w.endRow();
        w.finish();
    }
    {
        TableWriter w(out, pitching);
        GameLineTotals totals;
        bool any = false;
        // The starting pitcher first, then the others in roster order.
        for (const bool starters : {true, false}) {
            for (std::size_t i = 0; i < slots; ++i) {
                const domain::Slot slot = i + 1;
                // Any GS above 0 counts as a start. A slot fits just one of the two passes, so no
                // pitcher is listed twice.
                const bool started = domain::pitcher(lines, slot, domain::PitcherColumn::GS) > 0;
                if (started != starters || !pitched(lines, slot)) {
                    continue;
                }
                const SitePlayer& p = s.team->players[i];
                w.startRow();
                w.heading(p.name, linkFrom(page, p.page));
                writeGamePitchingCells(w, lines, slot);
                w.endRow();
                totals.addPitching(lines, slot);
                any = true;
            }
        }
        w.startFooter();
        w.startRow();
        w.heading("Totals");
        // writePitching begins at GS, so the empty cell has to come first. Without it each total
        // would stand one column too far to the left.
        if (any) {
            w.text(""); // the decisions' column
            totals.writePitching(w);
        }
        w.endRow();
        w.finish();
    }
    // These players have no roster entry to give a row, so their names come from the game's own
    // list.
    if (!s.side->gone.empty()) {
        out += "<p class=\"note\">Not shown, no longer on the roster: ";
        for (std::size_t i = 0; i < s.side->gone.size(); ++i) {
            appendEscaped(out, (i ? ", " : "") + fromCodes(s.side->gone[i]));
        }
        out += ".</p>\n";
    }
}

// Finds the first player in roster order with a GWB that isn't 0 and gives "name (team)". The
// result is empty when no slot has one or the side isn't in the league, which lets the caller try
// the other side.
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

// Joins the names of a list whose entries begin at index 1; index 0 is passed over. Blank entries
// leave no stray comma: an array of "", "Ann", "", "Carl" gives "Ann, Carl".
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

// Adds one term and its value, or nothing when the value is empty, so callers pass unknown facts
// without testing them first. Only the value is escaped: `term` must be text that can stand in
// HTML as it is.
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

// At least one side of the game must have a line, because anySide dereferences one of them. Date,
// time, surface, innings and umpires come from that single line, the home side's when there is
// one.
std::string gamePage(const SiteLeague& league, const SiteGame& game) {
    const SideView visitor{game.visitor, game.visitorSide, game.homeSide, game.visitorName,
                           "visitor"};
    const SideView home{game.home, game.homeSide, game.visitorSide, game.homeName, "home"};
    const TeamGame& any = anySide(game);
    std::string main;
    main.reserve(PageRoom); // most pages fit: the text is not moved as it grows
    main += "<p class=\"matchup\">";
    appendEscaped(main, game.visitorName + " at " + game.homeName +
                            (any.game.date.empty() ? "" : ", " + any.game.date));
    main += "</p>\n";
    appendScore(main, game);
    appendLineScore(main, visitor, home, game.page);
    appendDecisions(main, game);
    appendProof(main, game);
    main += "<dl class=\"facts\">\n";
    appendFact(main, "Date", any.game.date);
    // A value other than 1 or 2 gives an empty text, and appendFact then leaves the row out. The
    // surface below works the same way.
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
    // The home side is searched only when the visitors' line names nobody, so one player at most
    // is shown.
    if (winning.empty()) {
        winning = gameWinningRbi(home);
    }
    appendFact(main, "Game-winning RBI", winning);
    appendFact(main, "Umpires", names(any.game.umpires));
    std::string scorers;
    for (const TeamGame* side : {game.visitorSide, game.homeSide}) {
        if (side) {
            std::string s = names(side->game.scorers);
            // When both sides entered the same scorers, the second joined list is found in the
            // first and is not written again.
            if (!s.empty() && scorers.find(s) == std::string::npos) {
                scorers += (scorers.empty() ? "" : ", ") + s;
            }
        }
    }
    appendFact(main, "Scorers", scorers);
    main += "</dl>\n";
    appendLines(main, visitor, game.page);
    appendLines(main, home, game.page);
    return pageText(league,
                    {game.page, scoreHeading(game),
                     scoreHeading(game) + (any.game.date.empty() ? "" : " on " + any.game.date) +
                         ": the line score and both teams' lines.",
                     false, false},
                    main);
}

} // namespace il::site

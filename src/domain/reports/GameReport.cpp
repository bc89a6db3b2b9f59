/*
 * Prints one game's statistics as a single printer run. The score and the line score come straight
 * from the game state; then the team file is read once, which moves the game's lines onto its
 * roster and works out a season average for each slot. The batting and pitching summaries depend
 * on that step, because they take names, lines and averages by slot number. The layout rests on
 * labels and masks whose widths add up to those of the headings, and the printer's width is
 * changed round each bold heading.
 */
#include "domain/reports/GameReport.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/game/GameColumns.h"
#include "domain/reports/ReportParts.h"
#include "domain/stats/Statistics.h"
#include "services/NumberFormat.h"
#include "services/NumberReading.h"
#include "services/Printer.h"
#include "services/PrinterCodes.h"

namespace il::domain {

namespace {

using report::atColumn;
using report::padded;
using report::runTitle;

// What the run is named by, before the teams.
constexpr std::string_view RunName = "game report";

// A heading with bold codes round it is printed at this width, so that the codes can never
// push it past the line's end.
constexpr int HeadingWidth = 87;
constexpr int BattingWidth = 85;
constexpr int NormalWidth = 80;

// --- Heading and score -------------------------------------------------------------------

constexpr int ScoreColumn = 14;
constexpr std::string_view ScoreLabel = "Score: ";
constexpr std::string_view InningsLabel = " Innings ";
// The opponent's name starts right under the team's: 13 blanks and the 7 characters of ScoreLabel
// put the team name at column 21 as well.
constexpr int OpponentColumn = 21;
constexpr std::size_t OpponentNameWidth = 14;

// --- Line score --------------------------------------------------------------------------

constexpr Inning InningsPerPass = 20;
// Eight characters, as is each of LineScoreLabels, so that the inning numbers stand over their
// figures. With 20 innings of three characters and TotalLabel's nine, the longest heading is 8 +
// 60 + 9 = 77 characters, within NormalWidth.
constexpr std::string_view InningLabel = "Inning  ";
constexpr std::string_view TotalLabel = "   Total ";
constexpr std::string_view InningMask = "###";
constexpr std::string_view LineTotalMask = "######";
// In the line score's row order.
constexpr std::array<std::string_view, GameState::LineRows> LineScoreLabels = {
    "Runs    ", "Hits    ", "Errors  ", "LOB     ", "Opp Runs"};

// --- Batting summary ---------------------------------------------------------------------

constexpr std::string_view BattingTitle = "                                 Batting Summary ";
constexpr std::string_view BattingHeading =
    "   Name              AVG  G AB  R  H 2B 3B HR RBI SH SF HP BB SO SB CS  E PO  A";
constexpr std::string_view Mask = "###";
// One wider than Mask, because the title RBI has three letters and still needs a blank before it.
constexpr std::string_view RbiMask = "####";
constexpr std::array BattingCountsBeforeRbi = {BatterColumn::AB,      BatterColumn::R,
                                               BatterColumn::H,       BatterColumn::Doubles,
                                               BatterColumn::Triples, BatterColumn::HR};
// RBI between them, in its wider mask.
constexpr std::array BattingCountsAfterRbi = {
    BatterColumn::SH, BatterColumn::SF, BatterColumn::HBP, BatterColumn::BB, BatterColumn::SO,
    BatterColumn::SB, BatterColumn::CS, BatterColumn::E,   BatterColumn::PO, BatterColumn::A};
constexpr std::string_view SummaryRule =
    "                 --------------------------------------------------------------";
// Twenty characters, to which teamAverage adds four. G (3), AB to HR (18), RBI (4) and SH to A
// (30) then bring the totals line to 79 characters, the length of BattingHeading; a change to one
// mask or title has to be matched in the others.
constexpr std::string_view BattingTotalsLabel = "   Totals           ";

// --- Pitching summary --------------------------------------------------------------------

constexpr std::string_view PitchingTitle = "                                Pitching Summary ";
constexpr std::string_view PitchingHeading =
    "   Name             GS GC RF SH  W  L  SA  IP   R ER H  SO BB HP WP BK";
// Innings are held in baseball notation, where the digit after the point counts outs: 6.2 is six
// innings and two outs, printed as it stands.
constexpr std::string_view InningsMask = "####.#";
// After the innings, for each pitcher and for the team.
constexpr std::array PitchingCounts = {PitcherColumn::R,  PitcherColumn::ER, PitcherColumn::H,
                                       PitcherColumn::SO, PitcherColumn::BB, PitcherColumn::HB,
                                       PitcherColumn::WP, PitcherColumn::BK};
constexpr std::string_view PitchingTotalsLabel = "    Totals                              ";

// --- Game facts --------------------------------------------------------------------------

constexpr std::string_view GameWinningRbi = "     Game Winning RBI - ";
constexpr std::string_view UmpiresLead = "U - ";
constexpr std::string_view ListSeparator = ", ";
constexpr std::string_view ScorersLead = "OS - ";
constexpr std::string_view VisitorScorer = " (Visitor) ";
constexpr std::string_view HomeScorer = " (Home) ";

// Holds references to all it is given, so it must not outlive the call that makes it;
// printGameReport builds one, prints and drops it.
class GameReport {
  public:
    GameReport(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game,
               bool inningsUnknown)
        : files_(files), printer_(printer), codes_(codes), game_(game),
          inningsUnknown_(inningsUnknown) {}

    // seasonAverages has to run before the two summaries: it fills averages_ and puts the player
    // lines in roster order. The score and line score before it use game totals and names of
    // teams, which do not depend on slots.
    void print() {
        printer_.open("LPT1:", runTitle(RunName, game_));
        scoreLines();
        lineScore();
        seasonAverages();
        battingSummary();
        pitchingSummary();
        gameFacts();
        printer_.write(codes_.formFeed + codes_.normalPitch + codes_.underlineOff);
        printer_.close();
    }

  private:
    int rosterCount() const { return static_cast<int>(game_.RosterCount); }

    // A bold heading line, printed at the heading width; `after` is the width that follows.
    void boldHeading(std::string_view text, int after) {
        // The width is raised before the first bold code is written and set to `after` once the
        // line has ended, so the rows that follow get their own limit.
        printer_.setWidth(HeadingWidth);
        printer_.write(codes_.boldOn);
        printer_.write(text);
        printer_.write(codes_.boldOff);
        printer_.writeLine();
        printer_.setWidth(after);
    }

    void scoreLines() {
        printer_.writeLine();
        printer_.write(atColumn(ScoreColumn));
        printer_.write(ScoreLabel);
        printer_.write(game_.TeamName);
        printer_.writeInt(lineTotal(game_, LineRow::Runs));
        // One blank fewer from the tenth inning on makes room for the second digit, so that the
        // word after it stays in its column.
        printer_.write(std::string(game_.GameInnings > 9 ? 19 : 20, ' '));
        printer_.writeInt(game_.GameInnings);
        printer_.writeLine(InningsLabel);
        printer_.write(atColumn(OpponentColumn));
        printer_.write(padded(game_.OpponentName, OpponentNameWidth));
        printer_.writeInt(lineTotal(game_, LineRow::OpponentRuns));
        printer_.writeLine();
    }

    void lineScore() {
        printer_.writeLine(game_.TeamName);
        const Inning innings = report::playedInnings(game_);
        // A range of 1 to 0 leaves both inning loops of lineScorePass without a turn, so that
        // labels and totals are all it prints.
        if (inningsUnknown_) {
            // The records kept no runs by inning: the totals alone, no inning claimed.
            lineScorePass(1, 0, true);
        } else if (innings <= InningsPerPass) {
            lineScorePass(1, innings, true);
        } else {
            // playedInnings gives at most 40, so two passes are enough. A game of 23 innings
            // prints 1 to 20 without totals, then 21 to 23 with them.
            lineScorePass(1, InningsPerPass, false);
            lineScorePass(InningsPerPass + 1, innings, true);
        }
    }

    // Prints one block of the line score: a heading with the inning numbers first to last, then a
    // row for each LineRow. The heading is put together as one text because boldHeading writes it
    // between the bold codes in one go.
    void lineScorePass(Inning first, Inning last, bool withTotals) {
        std::string heading(InningLabel);
        for (Inning inning = first; inning <= last; ++inning) {
            heading += formatUsing(InningMask, static_cast<double>(inning));
        }
        if (withTotals) {
            heading += TotalLabel;
        }
        boldHeading(heading, NormalWidth);
        for (LineRow row : domain::AllLineRows) {
            // Line rows are numbered from 1, the labels from 0.
            printer_.write(LineScoreLabels[domain::index(row) - 1]);
            for (Inning inning = first; inning <= last; ++inning) {
                printer_.writeFormatted(InningMask, domain::lineScore(game_, row, inning));
            }
            if (withTotals) {
                printer_.writeFormatted(LineTotalMask, lineTotal(game_, row));
            }
            printer_.writeLine();
        }
        printer_.writeLine();
    }

    // Each batter's season average, this game counted in when the season totals do not hold
    // it yet; the team's season hits and at bats the same way. A player of the game who is no
    // longer on the roster has no season there: his figures are this game's.
    void seasonAverages() {
        TeamFile team = TeamFile::open(files_, game_.TeamFileName);
        // From here on slot n is the roster's player n, which the index roster[slot - 1] below
        // relies on. The averages are sized after it, from the roster count as it then stands,
        // with one entry more because slots begin at 1 and entry 0 stays unused.
        report::followTeamRoster(team, game_);
        averages_.assign(static_cast<std::size_t>(rosterCount()) + 1, 0);
        teamHits_ = 0;
        teamAtBats_ = 0;
        const auto& roster = team.roster();
        for (Slot slot : domain::rosterSlots(game_)) {
            const bool onRoster = slot <= roster.size();
            long hits = 0;
            long atBats = 0;
            if (onRoster) {
                // The batting totals are read one past the start of the player's block. For a slot
                // beyond the roster there is no block, and his season counts stay 0.
                BattingTotals season =
                    team.readView<BattingTotals>(roster[slot - 1].blockStart() + 1);
                hits = readCount(season.Hits);
                atBats = readCount(season.AtBats);
            }
            teamHits_ += hits;
            teamAtBats_ += atBats;
            // With a season of 30 hits in 100 at bats not yet updated, a game of 2 for 4 gives
            // battingAverage 32 and 104. Were the game added when the season already holds it, it
            // would count twice.
            if (game_.SeasonUpdated == False || !onRoster) {
                const int gameHits = batter(game_, slot, BatterColumn::H);
                const int gameAtBats = batter(game_, slot, BatterColumn::AB);
                hits += gameHits;
                atBats += gameAtBats;
                // A player off the roster also comes here when the season is updated; then the
                // game makes his own average but leaves the team's sums as the roster's players
                // give them.
                if (game_.SeasonUpdated == False) {
                    teamHits_ += gameHits;
                    teamAtBats_ += gameAtBats;
                }
                averages_[slot] = battingAverage(hits, atBats);
            } else {
                // The season already holds this game, so the average is the one the team file
                // keeps as text; it is not worked out again from hits and at bats.
                averages_[slot] = readCount(roster[slot - 1].AvgText);
            }
        }
        team.close();
    }

    // The team's season average as four characters without a point: 287 becomes " 287", 95 becomes
    // " 095" through the added zero, and 1000 fills the mask. No team at bats in this game, or no
    // season hits or at bats, gives " 000", which also keeps a zero divisor from battingAverage.
    std::string teamAverage() const {
        if (batterTotal(game_, BatterColumn::AB) <= 0 || teamHits_ == 0 || teamAtBats_ <= 0) {
            return " 000";
        }
        int average = battingAverage(teamHits_, teamAtBats_);
        if (average <= 0) {
            return " 000";
        }
        if (average < 100) {
            return " 0" + formatUsing("##", average);
        }
        return formatUsing("####", average);
    }

    // Takes batter or pitcher lines alike: the type of the columns picks the matching `at`. The
    // order of `columns` is the printed order and must follow the heading.
    void counts(const auto& line, const auto& columns) {
        for (auto column : columns) {
            printer_.writeFormatted(Mask, at(line, column));
        }
    }

    // G, AB to HR, RBI, then SH to A.
    void battingCounts(const std::array<std::int16_t, GameState::BatterColumns + 1>& line) {
        printer_.writeFormatted(Mask, batterTotal(game_, BatterColumn::G)); // the team's one game
        counts(line, BattingCountsBeforeRbi);
        printer_.writeFormatted(RbiMask, at(line, BatterColumn::RBI));
        counts(line, BattingCountsAfterRbi);
    }

    void battingSummary() {
        printer_.writeLine(BattingTitle);
        printer_.writeLine(game_.TeamName);
        boldHeading(BattingHeading, BattingWidth);
        for (Slot slot : domain::rosterSlots(game_)) {
            // Roster players who did not take part in the game are left out; their slots still
            // count in the team's season sums.
            if (batter(game_, slot, BatterColumn::G) != 1) {
                continue;
            }
            printer_.write(game_.RosterNames[slot]);
            printer_.write(" ");
            printer_.write(averagePointText(averages_[slot]));
            battingCounts(game_.BatterGame[slot]);
            printer_.writeLine();
        }
        printer_.writeLine(SummaryRule);
        printer_.write(codes_.boldOn);
        printer_.write(BattingTotalsLabel);
        printer_.write(teamAverage());
        // The game's own totals, not a sum of the rows printed above.
        battingCounts(game_.BatterTotals);
        printer_.writeLine();
        // The totals line has already ended, so the code that ends the bold goes out on a line of
        // its own, which leaves a gap before the pitching title.
        printer_.writeLine(codes_.boldOff);
    }

    void pitchingSummary() {
        printer_.writeLine(PitchingTitle);
        printer_.writeLine(game_.TeamName);
        boldHeading(PitchingHeading, NormalWidth);
        for (Slot slot : domain::rosterSlots(game_)) {
            const auto& line = game_.PitcherGame[slot];
            if (at(line, PitcherColumn::G) != 1) {
                continue;
            }
            // A pitcher who got into the game without starting it counts as a relief appearance;
            // the figure is derived here from GS. It follows CG in the row, as RF follows GC in
            // the heading.
            const int relief = at(line, PitcherColumn::GS) == 1 ? 0 : 1;
            printer_.write(game_.RosterNames[slot]);
            printer_.writeFormatted(Mask, at(line, PitcherColumn::GS));
            printer_.writeFormatted(Mask, at(line, PitcherColumn::CG));
            printer_.writeFormatted(Mask, relief);
            for (PitcherColumn c : domain::columnsFrom(PitcherColumn::SHO, PitcherColumn::S)) {
                printer_.writeFormatted(Mask, at(line, c));
            }
            printer_.writeFormatted(InningsMask, game_.PitcherInnings[slot]);
            counts(line, PitchingCounts);
            printer_.writeLine();
        }
        printer_.writeLine(SummaryRule);
        printer_.write(codes_.boldOn);
        // This label spans the name and the columns from GS to SA, which have no team totals here,
        // so that the next figure is the team's innings under IP.
        printer_.write(PitchingTotalsLabel);
        printer_.writeFormatted(InningsMask, game_.TeamInningsPitched);
        counts(game_.PitcherTotals, PitchingCounts);
        printer_.write(codes_.boldOff);
        printer_.writeLine();
        printer_.setWidth(NormalWidth);
    }

    void gameFacts() {
        printer_.write(GameWinningRbi);
        printer_.writeLine(game_.GameWinningRbiName);

        std::string umpires(UmpiresLead);
        // Umpires are kept from index 1; entry 0 is passed over.
        for (std::size_t i = 1; i < game_.Umpires.size(); ++i) {
            if (!game_.Umpires[i].empty()) {
                umpires += game_.Umpires[i];
                umpires += ListSeparator;
            }
        }
        // The lead alone has 4 characters, and a name with its separator adds at least 3, so more
        // than 6 means that someone was named. The last separator is then cut off; with no umpire
        // the line is not printed.
        if (umpires.size() > 6) {
            umpires.resize(umpires.size() - ListSeparator.size());
            printer_.writeLine(umpires);
        }

        std::string scorers(ScorersLead);
        if (!game_.Scorers[1].empty()) {
            scorers += game_.Scorers[1];
            scorers += VisitorScorer;
        }
        if (!game_.Scorers[2].empty()) {
            scorers += game_.Scorers[2];
            scorers += HomeScorer;
        }
        // The lead has 5 characters and a named scorer adds at least 9, so the line is printed as
        // soon as one of the two is known.
        if (scorers.size() > 8) {
            printer_.writeLine(scorers);
        }
    }

    Files& files_;
    Printer& printer_;
    const PrinterCodes& codes_;
    // Not const: following the roster moves the lines in the caller's own game state.
    GameState& game_;
    bool inningsUnknown_;
    // Indexed by slot, in thousandths (287 for .287), filled by seasonAverages.
    std::vector<int> averages_;
    // Season sums over the slots, with this game added while the season lacks it; teamAverage
    // divides them.
    long teamHits_ = 0;
    long teamAtBats_ = 0;
};

} // namespace

void printGameReport(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game) {
    GameReport(files, printer, codes, game, false).print();
}

void printGameReport(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game,
                     bool inningsUnknown) {
    GameReport(files, printer, codes, game, inningsUnknown).print();
}

} // namespace il::domain

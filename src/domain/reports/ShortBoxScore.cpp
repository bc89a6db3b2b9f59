/*
 * Prints the short box score of a game as one printer run: batting lines and totals, the line
 * score with the visitors first, the game-winning RBI and the pitchers with their decisions. The
 * game's lines are first moved onto the team file's roster, so that slots, names and season
 * records agree. The file is opened again for the pitchers, whose season records are read from it
 * while their lines are printed.
 */
#include "domain/reports/ShortBoxScore.h"

#include <array>
#include <string>
#include <string_view>

#include "data/GameState.h"
#include "data/TeamFile.h"
#include "domain/game/GameColumns.h"
#include "domain/reports/ReportParts.h"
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
constexpr std::string_view RunName = "box score";

constexpr int LineStart = 8;
constexpr std::string_view HeadingIndent = "   ";
// The heading's first title ends at character 24 (20 + 4), as does the first count of a row:
// TotalsLabel has 19 characters and CountMask five.
constexpr std::size_t BattingNameWidth = 20;
constexpr std::string_view BattingHeading = "  ab    r    h   2b   3b   hr  rbi    a   po    e";
constexpr std::string_view TotalsLabel = "TOTALS             ";
constexpr std::string_view CountMask = "#####";
// The columns printed for each batter and for the team.
constexpr std::array BattingColumns = {
    BatterColumn::AB,      BatterColumn::R,  BatterColumn::H,   BatterColumn::Doubles,
    BatterColumn::Triples, BatterColumn::HR, BatterColumn::RBI, BatterColumn::A,
    BatterColumn::PO,      BatterColumn::E};

constexpr std::string_view GameWinningRbi = "    Game Winning RBI - ";

constexpr std::size_t PitchingNameWidth = 42;
constexpr std::string_view PitchingHeading = "IP      H   R  ER  BB  SO";
// Three less than PitchingNameWidth: inningsText starts with blanks. In a row H ends at 39 + 8 + 4
// = 51, in the heading at 42 + 9 = 51.
constexpr std::size_t PitcherNameWidth = 39;
constexpr std::string_view PitcherMask = "####";
// After the innings, for each pitcher.
constexpr std::array PitchingColumns = {PitcherColumn::H, PitcherColumn::R, PitcherColumn::ER,
                                        PitcherColumn::BB, PitcherColumn::SO};

// The line score: groups of at most 15 innings, a blank after every third of a group.
constexpr Inning InningsPerGroup = 15;
constexpr Inning InningsPerBlank = 3;
constexpr std::string_view InningMask = "###";
constexpr std::string_view TotalLead = "  --";
constexpr std::size_t OpponentNameWidth = 14;

// The width N of the name area (N + 1 characters with its blank) for a group of k innings.
int nameAreaWidth(Inning innings) {
    struct Step {
        Inning innings;
        int width;
    };
    // The name area shrinks as innings are added, to keep the rows of much the same length. With
    // the 7 blanks at the left, 9 innings take 7 + 40 + 27 + 3 + 7 = 84 characters, and 15
    // innings, at width 22, take 7 + 23 + 45 + 5 + 7 = 87.
    constexpr std::array<Step, 5> Steps = {{{9, 39}, {10, 35}, {11, 32}, {12, 29}, {13, 25}}};
    for (const Step& s : Steps) {
        if (innings <= s.innings) {
            return s.width;
        }
    }
    return 22;
}

// A name longer than its area gives a negative count, which prints no dots.
std::string dots(int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), '.');
}

// A season count as the decision prints it: one digit, or two when above 9.
std::string recordCount(int value) {
    return formatUsing(value > 9 ? "##" : "#", value);
}

class ShortBoxScore {
  public:
    ShortBoxScore(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game,
                  bool inningsUnknown)
        : files_(files), printer_(printer), codes_(codes), game_(game),
          inningsUnknown_(inningsUnknown) {}

    void print() {
        printer_.open("LPT1:", runTitle(RunName, game_));
        // The line-score rows are up to 87 columns wide; each must stay whole.
        printer_.setWidth(Printer::NoLimit);
        printer_.writeLine();
        printer_.writeLine();
        printer_.write(atColumn(LineStart));
        printer_.write(codes_.boldOn);
        printer_.write(padded(std::string(HeadingIndent) + game_.TeamName, BattingNameWidth));
        printer_.write(BattingHeading);
        printer_.write(codes_.boldOff);
        printer_.writeLine();
        {
            // Has to come before battingLines, which prints names and lines by slot. The block
            // ends this use of the file before it is opened again below.
            TeamFile team = TeamFile::open(files_, game_.TeamFileName);
            report::followTeamRoster(team, game_);
            team.close();
        }
        battingLines();
        printer_.writeLine();
        totalsLine();
        // totalsLine leaves bold on after its line has ended; it is turned off here, ahead of the
        // line score.
        printer_.writeLine(codes_.boldOff + " ");
        lineScore();
        printer_.writeLine(" ");
        printer_.write(atColumn(LineStart));
        printer_.write(GameWinningRbi);
        printer_.write(game_.GameWinningRbiName);
        printer_.writeLine(".");

        // Stays open until the pitchers are printed, because decision reads season records through
        // it.
        TeamFile team = TeamFile::open(files_, game_.TeamFileName);
        printer_.write(atColumn(LineStart));
        printer_.write(codes_.boldOn);
        printer_.write(padded(std::string(HeadingIndent) + game_.TeamName, PitchingNameWidth));
        printer_.write(PitchingHeading);
        printer_.write(codes_.boldOff);
        printer_.writeLine();
        report::followTeamRoster(team, game_);
        pitcherLines(team);
        printer_.writeLine(codes_.formFeed + codes_.normalPitch + codes_.underlineOff);
        team.close();
        printer_.close();
    }

  private:
    void battingLines() {
        for (Slot n : domain::rosterSlots(game_)) {
            const auto& line = game_.BatterGame[n];
            if (at(line, BatterColumn::G) != 1) {
                continue;
            }
            printer_.write(atColumn(LineStart));
            printer_.write(game_.RosterNames[n]);
            for (BatterColumn column : BattingColumns) {
                printer_.writeFormatted(CountMask, at(line, column));
            }
            printer_.writeLine();
        }
    }

    // The game's own team totals, not a sum of the lines printed.
    void totalsLine() {
        printer_.write(atColumn(LineStart));
        printer_.write(codes_.boldOn);
        printer_.write(TotalsLabel);
        for (BatterColumn column : BattingColumns) {
            printer_.writeFormatted(CountMask, domain::batterTotal(game_, column));
        }
        printer_.writeLine();
    }

    // The second argument pair of rows turns on who is at home: for a home game the first row is
    // the opponent's and the second the team's. A game of 17 innings prints 1 to 15 for both
    // sides, then 16 and 17 for both.
    void lineScore() {
        const bool atHome = game_.HomeOrVisitor == 1;
        if (inningsUnknown_) {
            // The records kept no runs by inning: the totals alone, no inning claimed.
            lineScoreRow(1, 0, !atHome);
            lineScoreRow(1, 0, atHome);
            return;
        }
        const Inning innings = report::playedInnings(game_);
        for (Inning first = 1; first <= innings; first += InningsPerGroup) {
            const Inning last = std::min(first + InningsPerGroup - 1, innings);
            // The visitors' row comes first.
            lineScoreRow(first, last, !atHome);
            lineScoreRow(first, last, atHome);
        }
    }

    void lineScoreRow(Inning first, Inning last, bool teamRow) {
        // Taken from the size of this group, not of the game; an empty range (1 to 0) gets the
        // widest area, 39.
        const int width = nameAreaWidth(last - first + 1);
        const LineRow row = teamRow ? LineRow::Runs : LineRow::OpponentRuns;
        printer_.write(atColumn(LineStart));
        if (teamRow) {
            // Name, blank and dots come to width + 1 characters: a team name of 12 in a
            // nine-inning game gets 27 dots. The opponent's name is padded to 14 first, so its
            // dots start at a fixed column.
            printer_.write(game_.TeamName + " " +
                           dots(width - static_cast<int>(game_.TeamName.size())));
        } else {
            printer_.write(padded(game_.OpponentName, OpponentNameWidth) + " " +
                           dots(width - static_cast<int>(OpponentNameWidth)));
        }
        for (Inning inning = first; inning <= last; ++inning) {
            printer_.writeFormatted(InningMask, domain::lineScore(game_, row, inning));
            // Counted from the start of the group, so in a group that begins with inning 16 the
            // first blank follows inning 18.
            if ((inning - first + 1) % InningsPerBlank == 0) {
                printer_.write(" ");
            }
        }
        // Totals belong to the last group alone. The check of inningsUnknown_ is needed because
        // `last` is 0 then, below the count of innings played, and the totals would be skipped.
        if (!inningsUnknown_ && last < report::playedInnings(game_)) {
            printer_.writeLine(" ");
            return;
        }
        printer_.write(TotalLead);
        printer_.writeFormatted(InningMask, lineTotal(game_, row));
        printer_.writeLine();
    }

    void pitcherLines(TeamFile& team) {
        for (Slot n : domain::rosterSlots(game_)) {
            if (pitcher(game_, n, PitcherColumn::G) == 1) {
                pitcherLine(team, n);
            }
        }
    }

    // The name up to and including its first blank at or after the third character.
    static std::string shortName(const std::string& name) {
        // The search starts at the third character, so a short first part does not end the name:
        // "O Neil Pat" gives "O Neil ". A name of up to two characters, or one without such a
        // blank, is kept whole.
        std::size_t blank = name.size() > 2 ? name.find(' ', 2) : std::string::npos;
        return blank == std::string::npos ? name : name.substr(0, blank + 1);
    }

    // " W, 5-2", " L, 3-2", " S, 4" or nothing: this game's decision with the season
    // record, this game counted in when the season totals do not hold it yet.
    std::string decision(TeamFile& team, Slot n) {
        const auto& line = game_.PitcherGame[n];
        // Added just to the figure this decision concerns. A winner whose season stands at 4-2
        // without this game prints " W, 5-2"; if the file already holds the game, it reads 5-2 and
        // nothing is added.
        const int notYetCounted = game_.SeasonUpdated == False ? 1 : 0;
        const bool won = at(line, PitcherColumn::W) == 1;
        const bool lost = at(line, PitcherColumn::L) == 1;
        if (!won && !lost && at(line, PitcherColumn::S) != 1) {
            return {};
        }
        // A pitcher no longer on the roster has no season record there: this game is his record.
        PitchingTotals season;
        // Slot n is roster entry n - 1 after followTeamRoster. The pitching totals are read four
        // past the start of the player's block.
        if (n <= team.roster().size()) {
            season = team.readView<PitchingTotals>(team.roster()[n - 1].blockStart() + 4);
        }
        int wins = readCount(season.Wins);
        int losses = readCount(season.Losses);
        if (won) {
            return " W, " + recordCount(wins + notYetCounted) + "-" + recordCount(losses);
        }
        if (lost) {
            return " L, " + recordCount(wins) + "-" + recordCount(losses + notYetCounted);
        }
        return " S, " + recordCount(readCount(season.Saves) + notYetCounted);
    }

    // Innings as whole innings and thirds: "   6    ", "   6 2/3", "  12 1/3".
    static std::string inningsText(float innings) {
        // 6.2 gives 6 whole innings, and the rest times ten gives 2 outs. The rest is rounded
        // because a float holds .2 inexactly; cutting it off could turn 1.99 into 1 out.
        const int whole = roundToInt(innings);
        const int outs = roundToInt((innings - static_cast<float>(whole)) * 10);
        std::string text = " ";
        // One more blank before a single-digit count keeps the text at eight characters, as for 12
        // innings.
        if (innings <= 9.9f) {
            text += " ";
        }
        text += numberText(whole);
        if (outs == 1) {
            text += " 1/3";
        } else if (outs == 2) {
            text += " 2/3";
        } else {
            text += "    ";
        }
        return text;
    }

    void pitcherLine(TeamFile& team, Slot n) {
        printer_.write(atColumn(LineStart));
        // The decision is joined to the name before padding, so the innings start in the same
        // column with or without one.
        printer_.write(
            padded(shortName(game_.RosterNames[n]) + decision(team, n), PitcherNameWidth));
        printer_.write(inningsText(game_.PitcherInnings[n]));
        for (PitcherColumn column : PitchingColumns) {
            printer_.writeFormatted(PitcherMask, pitcher(game_, n, column));
        }
        printer_.writeLine();
    }

    Files& files_;
    Printer& printer_;
    const PrinterCodes& codes_;
    // The caller's game state, changed by print: its lines are moved to follow the roster.
    GameState& game_;
    bool inningsUnknown_;
};

} // namespace

void printShortBoxScore(Files& files, Printer& printer, const PrinterCodes& codes,
                        GameState& game) {
    ShortBoxScore(files, printer, codes, game, false).print();
}

void printShortBoxScore(Files& files, Printer& printer, const PrinterCodes& codes, GameState& game,
                        bool inningsUnknown) {
    ShortBoxScore(files, printer, codes, game, inningsUnknown).print();
}

} // namespace il::domain

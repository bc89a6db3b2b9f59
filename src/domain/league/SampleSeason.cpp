#include "domain/league/SampleSeason.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "data/GameState.h"
#include "data/Innings.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "domain/season/SeasonAddition.h"
#include "domain/season/SeasonFileUpdate.h"
#include "services/Files.h"
#include "services/Truth.h"

namespace il::domain {

namespace {

constexpr std::uint32_t Seed = 90210;
constexpr int StandardInnings = 9;
// The entry screens stop a team total at 99.
constexpr int TeamTotalCap = 99;
constexpr int Rotation = 5;

constexpr std::array<const char*, 8> UmpireNames{"R. Castle",  "D. Whitford", "L. Marsh",
                                                 "P. Okonjo",  "H. Brandt",   "S. Villalobos",
                                                 "T. Greaves", "M. Ainsley"};

// The engine's sequence is the same on every platform; the library's distributions are not,
// so ranges are taken here.
class Draw {
  public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    int between(int low, int high) {
        return high <= low
                   ? low
                   : low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
    }
    bool chance(int perMille) { return between(1, 1000) <= perMille; }

  private:
    std::mt19937 engine_;
};

// One player of a team as the simulation uses him: his roster slot and his ability.
struct Member {
    Slot slot = 0;
    int position = 0;
    int contact = 0; // per mille more (or fewer) hits
    int power = 0;   // per mille more (or fewer) home runs
};

// A team between games: who plays where, its rotation and its bullpen.
struct Club {
    std::string name;
    std::string fileName;
    int rosterCount = 0;
    std::array<std::vector<Member>, 10> byPosition; // position code 0 (DH) to 9, file order
    int gamesPlayed = 0;
};

// A runner on base: who he is, the pitcher who let him on and whether he reached on an error.
struct Runner {
    Slot batter = 0;
    Slot pitcher = 0;
    bool unearned = false;
};

// One team's side of a game being played.
struct Side {
    Club* club = nullptr;
    GameState game;
    std::vector<Member> order;        // the batting order, nine
    std::array<Slot, 10> fielder{};   // by position code; 1 is the pitcher in the game
    std::vector<Member> bullpen;      // in the order they come in, the closer last
    std::vector<Slot> pitchersUsed;   // in order
    std::vector<int> leadWhenEntered; // by pitchersUsed
    std::array<int, GameState::Slots + 1> outsPitched{};
    std::array<int, GameState::Slots + 1> runsAllowed{};
    int outLimit = 0; // of the pitcher in the game
    int nextBatter = 0;
    int runs = 0;
    int errorsMade = 0;
    Slot pitcherOfRecord = 0; // when this side last took the lead
    Slot gameWinningBatter = 0;
    Slot pitcherGivingLead = 0; // the pitcher charged with the run that gave the other side
                                // its last lead
};

std::int16_t& bat(Side& s, Slot slot, BatterColumn c) {
    return batter(s.game, slot, c);
}
std::int16_t& pit(Side& s, Slot slot, PitcherColumn c) {
    return pitcher(s.game, slot, c);
}

Club loadClub(Files& files, const std::string& name, Draw& draw) {
    Club club;
    club.name = name;
    club.fileName = teamFileName("", "", name);
    TeamFileImage image = TeamFileImage::load(files, club.fileName);
    std::vector<int> blocks = image.rosterBlocks();
    club.rosterCount = static_cast<int>(blocks.size());
    std::vector<std::pair<int, Member>> inFileOrder;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Member m;
        m.slot = i + 1;
        m.position = std::clamp(
            countField(image.view<PlayerHeader>(blocks[i]), fieldIndex(&PlayerHeader::Position)), 0,
            9);
        m.contact = draw.between(-45, 45);
        m.power = draw.between(-15, 15);
        inFileOrder.emplace_back(blocks[i], m);
    }
    std::sort(inFileOrder.begin(), inFileOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [block, m] : inFileOrder) {
        club.byPosition[static_cast<std::size_t>(m.position)].push_back(m);
    }
    return club;
}

} // namespace

void emptySeason(Files& files, const std::string& teamFileName) {
    std::string bytes = files.readWhole(teamFileName, TeamFileImage::MaxFileBytes);
    TeamFileImage image =
        TeamFileImage::fromBytes(teamFileName, withSeasonCountsZeroed(bytes, teamFileName));
    const std::vector<int> blocks = image.rosterBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int block = blocks[i];
        // The season update keeps the average in the roster entry and no RBI text there, no
        // average in the season line and no splits: they begin at zero and stay so.
        auto entry = image.view<RosterEntry>(static_cast<int>(i) + 1);
        entry.RbiText = fitRight("0", 4);
        image.setView(static_cast<int>(i) + 1, entry);
        auto season = image.view<BattingLine>(block + 1);
        setCountField(season, fieldIndex(&BattingLine::Avg), 0);
        image.setView(block + 1, season);
        for (int split : {block + 2, block + 3}) {
            auto line = image.view<BattingLine>(split);
            for (std::size_t f = 0; f < BattingLine::Fields.size(); ++f) {
                setCountField(line, f, 0);
            }
            image.setView(split, line);
        }
    }
    files.replaceWhole(teamFileName, image.bytes());
}

namespace {

Side startSide(Club& club, const Club& opponent, bool home, Draw& draw) {
    Side s;
    s.club = &club;
    GameState& g = s.game;
    g.TeamFileName = club.fileName;
    g.TeamName = club.name;
    g.OpponentName = opponent.name;
    g.HomeOrVisitor = static_cast<std::int16_t>(home ? 1 : 2);
    g.PlayingSurface = 1;
    g.StandardInnings = StandardInnings;
    g.RosterCount = static_cast<float>(club.rosterCount);
    g.TeamUpdated = g.BattersUpdated = g.PitchersUpdated = True;

    // Centre field leads off, the catcher bats ninth; now and then a bench player starts.
    for (int position : {8, 6, 3, 0, 5, 7, 9, 4, 2}) {
        const auto& players = club.byPosition[static_cast<std::size_t>(position)];
        std::size_t pick =
            players.size() > 1 && draw.chance(150)
                ? static_cast<std::size_t>(draw.between(1, static_cast<int>(players.size()) - 1))
                : 0;
        s.order.push_back(players.at(pick));
        s.fielder[static_cast<std::size_t>(position)] = players.at(pick).slot;
    }
    const auto& staff = club.byPosition[1];
    const Member& starter = staff.at(static_cast<std::size_t>(club.gamesPlayed % Rotation));
    // The relievers, from a different one each game, the last of the staff (the closer) last.
    std::vector<Member> relievers(staff.begin() + Rotation, staff.end() - 1);
    if (!relievers.empty()) {
        std::rotate(relievers.begin(),
                    relievers.begin() + club.gamesPlayed % static_cast<int>(relievers.size()),
                    relievers.end());
    }
    s.bullpen = relievers;
    s.bullpen.push_back(staff.back());
    s.fielder[1] = starter.slot;
    s.pitchersUsed.push_back(starter.slot);
    s.leadWhenEntered.push_back(0);
    s.outLimit = draw.between(15, 24);
    s.pitcherOfRecord = starter.slot;
    return s;
}

void bringIn(Side& defense, const Member& pitcher, int lead, Draw& draw) {
    defense.fielder[1] = pitcher.slot;
    defense.pitchersUsed.push_back(pitcher.slot);
    defense.leadWhenEntered.push_back(lead);
    defense.outLimit = draw.between(3, 7);
    auto& pen = defense.bullpen;
    pen.erase(std::find_if(pen.begin(), pen.end(),
                           [&](const Member& m) { return m.slot == pitcher.slot; }));
}

// Changes pitchers where a manager would: the starter tired or hit hard, a reliever at the end
// of his stint, the closer for a close lead in the last inning.
void managePitcher(Side& defense, const Side& offense, int inning, int runsThisInning, Draw& draw) {
    if (defense.bullpen.empty()) {
        return;
    }
    const Slot now = defense.fielder[1];
    const int lead = defense.runs - offense.runs;
    const Member& closer = defense.bullpen.back();
    const bool closerFree = closer.slot != now;
    if (inning >= StandardInnings && lead >= 1 && lead <= 3 && closerFree && runsThisInning == 0 &&
        defense.outsPitched[now] % 3 == 0 && draw.chance(900)) {
        bringIn(defense, closer, lead, draw);
        return;
    }
    const bool tired =
        defense.outsPitched[now] >= defense.outLimit && defense.outsPitched[now] % 3 == 0;
    const bool shelled = defense.runsAllowed[now] >= 6 || runsThisInning >= 4;
    if (tired || shelled) {
        // The closer only when no one else is left.
        const Member& next = defense.bullpen.size() > 1 ? defense.bullpen.front() : closer;
        bringIn(defense, next, lead, draw);
    }
}

void creditOut(Side& defense, int position, bool assisted, int assistPosition) {
    bat(defense, defense.fielder[static_cast<std::size_t>(position)], BatterColumn::PO) += 1;
    if (assisted) {
        bat(defense, defense.fielder[static_cast<std::size_t>(assistPosition)], BatterColumn::A) +=
            1;
    }
}

// One run in: to the runner, the pitcher who let him on, and the batter when he drove it in.
// Notes who took the lead, and with whom pitching, for the decisions.
void scoreRun(Side& offense, Side& defense, const Runner& runner, std::optional<Slot> driver) {
    const bool tiedBefore = offense.runs == defense.runs;
    offense.runs += 1;
    bat(offense, runner.batter, BatterColumn::R) += 1;
    pit(defense, runner.pitcher, PitcherColumn::R) += 1;
    defense.runsAllowed[runner.pitcher] += 1;
    if (!runner.unearned) {
        pit(defense, runner.pitcher, PitcherColumn::ER) += 1;
    }
    if (driver) {
        bat(offense, *driver, BatterColumn::RBI) += 1;
    }
    if (tiedBefore) { // this run gave the offense the lead
        offense.pitcherOfRecord = offense.fielder[1];
        offense.gameWinningBatter = driver.value_or(0);
        defense.pitcherGivingLead = runner.pitcher;
    }
}

// One half inning; stops at three outs, or as soon as the home side leads in the last inning.
// Each plate appearance draws in a fixed order, so that the same seed plays the same season.
class HalfInning {
  public:
    HalfInning(Side& offense, Side& defense, int inning, bool canWalkOff, Draw& draw)
        : offense_(offense), defense_(defense), inning_(inning), canWalkOff_(canWalkOff),
          draw_(draw), runsBefore_(offense.runs), errorsBefore_(defense.errorsMade) {}

    void play() {
        managePitcher(defense_, offense_, inning_, 0, draw_);
        while (outs_ < 3 && !walkedOff()) {
            managePitcher(defense_, offense_, inning_, offense_.runs - runsBefore_, draw_);
            // A steal of second now and then.
            if (bases_[0] && !bases_[1] && draw_.chance(60)) {
                steal();
                continue;
            }
            plateAppearance();
        }
        writeLineScore();
    }

  private:
    bool walkedOff() const { return canWalkOff_ && offense_.runs > defense_.runs; }

    void out(int position, bool assisted, int assistPosition) {
        creditOut(defense_, position, assisted, assistPosition);
        ++outs_;
        defense_.outsPitched[defense_.fielder[1]] += 1;
    }

    void advance(int basesTaken, std::optional<Slot> driver) {
        for (int b = 2; b >= 0; --b) {
            if (!bases_[static_cast<std::size_t>(b)]) {
                continue;
            }
            Runner r = *bases_[static_cast<std::size_t>(b)];
            bases_[static_cast<std::size_t>(b)].reset();
            int to = b + basesTaken;
            if (to >= 3) {
                scoreRun(offense_, defense_, r, driver);
            } else {
                bases_[static_cast<std::size_t>(to)] = r;
            }
        }
    }

    void forceAhead(const Runner& batter, Slot driver) {
        if (bases_[0] && bases_[1] && bases_[2]) {
            Runner r = *bases_[2];
            bases_[2] = bases_[1];
            bases_[1] = bases_[0];
            scoreRun(offense_, defense_, r, driver);
        } else if (bases_[0] && bases_[1]) {
            bases_[2] = bases_[1];
            bases_[1] = bases_[0];
        } else if (bases_[0]) {
            bases_[1] = bases_[0];
        }
        bases_[0] = batter;
    }

    void steal() {
        Slot runner = bases_[0]->batter;
        if (draw_.chance(720)) {
            bat(offense_, runner, BatterColumn::SB) += 1;
            bases_[1] = bases_[0];
        } else {
            bat(offense_, runner, BatterColumn::CS) += 1;
            out(draw_.chance(500) ? 6 : 4, true, 2);
        }
        bases_[0].reset();
    }

    void plateAppearance() {
        const Slot pitcherNow = defense_.fielder[1];
        const Member batter = offense_.order[static_cast<std::size_t>(offense_.nextBatter)];
        offense_.nextBatter = (offense_.nextBatter + 1) % static_cast<int>(offense_.order.size());
        const Slot b = batter.slot;
        const Runner onBase{b, pitcherNow, false};
        int roll = draw_.between(1, 1000);
        auto take = [&roll](int perMille) {
            roll -= perMille;
            return roll <= 0;
        };
        if (take(195)) { // strike out
            bat(offense_, b, BatterColumn::AB) += 1;
            bat(offense_, b, BatterColumn::SO) += 1;
            pit(defense_, pitcherNow, PitcherColumn::SO) += 1;
            out(2, false, 0);
        } else if (take(82)) {
            bat(offense_, b, BatterColumn::BB) += 1;
            pit(defense_, pitcherNow, PitcherColumn::BB) += 1;
            forceAhead(onBase, b);
        } else if (take(8)) {
            bat(offense_, b, BatterColumn::HBP) += 1;
            pit(defense_, pitcherNow, PitcherColumn::HB) += 1;
            forceAhead(onBase, b);
        } else if (take(std::max(20, 250 + batter.contact))) {
            hit(batter, onBase);
        } else if (take(14)) {
            reachOnError(onBase);
        } else if (draw_.chance(540)) {
            groundBall(b);
        } else {
            flyBall(b);
        }
    }

    void hit(const Member& batter, const Runner& onBase) {
        const Slot b = batter.slot;
        ++hits_;
        bat(offense_, b, BatterColumn::AB) += 1;
        bat(offense_, b, BatterColumn::H) += 1;
        pit(defense_, onBase.pitcher, PitcherColumn::H) += 1;
        int kind = draw_.between(1, 1000);
        int homeRun = 120 + 4 * batter.power;
        if (kind <= homeRun) {
            bat(offense_, b, BatterColumn::HR) += 1;
            advance(4, b);
            scoreRun(offense_, defense_, onBase, b);
        } else if (kind <= homeRun + 25) {
            bat(offense_, b, BatterColumn::Triples) += 1;
            advance(3, b);
            bases_[2] = onBase;
        } else if (kind <= homeRun + 25 + 200) {
            bat(offense_, b, BatterColumn::Doubles) += 1;
            advance(2, b);
            bases_[1] = onBase;
        } else {
            advance(bases_[1] ? 2 : 1, b); // a runner on second scores on a single
            bases_[0] = onBase;
        }
    }

    void reachOnError(const Runner& onBase) {
        static constexpr std::array<int, 5> Infield{6, 5, 4, 3, 1};
        int by = Infield[static_cast<std::size_t>(draw_.between(0, 4))];
        bat(defense_, defense_.fielder[static_cast<std::size_t>(by)], BatterColumn::E) += 1;
        defense_.errorsMade += 1;
        bat(offense_, onBase.batter, BatterColumn::AB) += 1;
        advance(1, std::nullopt);
        bases_[0] = Runner{onBase.batter, onBase.pitcher, true};
    }

    void groundBall(Slot b) {
        static constexpr std::array<int, 6> By{6, 4, 5, 3, 1, 6};
        int by = By[static_cast<std::size_t>(draw_.between(0, 5))];
        bat(offense_, b, BatterColumn::AB) += 1;
        out(3, by != 3, by);
        if (outs_ < 3 && draw_.chance(450)) {
            advance(1, bases_[2] ? std::optional<Slot>(b) : std::nullopt);
        }
    }

    void flyBall(Slot b) {
        static constexpr std::array<int, 8> By{8, 7, 9, 8, 6, 4, 5, 3};
        int by = By[static_cast<std::size_t>(draw_.between(0, 7))];
        bool sacrifice = bases_[2] && outs_ < 2 && by >= 7 && draw_.chance(550);
        if (!sacrifice) {
            bat(offense_, b, BatterColumn::AB) += 1;
        }
        out(by, false, 0);
        if (sacrifice) {
            bat(offense_, b, BatterColumn::SF) += 1;
            Runner r = *bases_[2];
            bases_[2].reset();
            scoreRun(offense_, defense_, r, b);
        }
    }

    void writeLineScore() {
        const auto column = static_cast<Inning>(inning_);
        const auto runs = static_cast<std::int16_t>(offense_.runs - runsBefore_);
        lineScore(offense_.game, LineRow::Runs, column) = runs;
        lineScore(defense_.game, LineRow::OpponentRuns, column) = runs;
        lineScore(offense_.game, LineRow::Hits, column) = static_cast<std::int16_t>(hits_);
        lineScore(defense_.game, LineRow::Errors, column) =
            static_cast<std::int16_t>(defense_.errorsMade - errorsBefore_);
        lineScore(offense_.game, LineRow::LeftOnBase, column) = static_cast<std::int16_t>(
            (bases_[0] ? 1 : 0) + (bases_[1] ? 1 : 0) + (bases_[2] ? 1 : 0));
    }

    Side& offense_;
    Side& defense_;
    const int inning_;
    const bool canWalkOff_;
    Draw& draw_;
    const int runsBefore_;
    const int errorsBefore_;
    std::array<std::optional<Runner>, 3> bases_{};
    int outs_ = 0;
    int hits_ = 0;
};

void playHalf(Side& offense, Side& defense, int inning, bool canWalkOff, Draw& draw) {
    HalfInning(offense, defense, inning, canWalkOff, draw).play();
}

// Innings as the game state holds them: the whole innings, then the outs of an unfinished
// one after the point (7 outs are 2.1).
float inningsPitched(int outs) {
    return static_cast<float>(inningsNumber(inningsFromOuts(outs)));
}

// Wins, losses, saves, starts and complete games; then the totals the entry grids show.
void finishSide(Side& s, const Side& other, bool won) {
    GameState& g = s.game;
    for (std::size_t i = 0; i < s.pitchersUsed.size(); ++i) {
        const Slot p = s.pitchersUsed[i];
        pit(s, p, PitcherColumn::G) = 1;
        bat(s, p, BatterColumn::G) = 1;
        const int outs = s.outsPitched[p];
        g.PitcherInnings[p] = inningsPitched(outs);
        pit(s, p, PitcherColumn::IP) = static_cast<std::int16_t>(inningsFromOuts(outs).whole);
    }
    const Slot starter = s.pitchersUsed.front();
    pit(s, starter, PitcherColumn::GS) = 1;
    if (s.pitchersUsed.size() == 1) {
        pit(s, starter, PitcherColumn::CG) = 1;
        pit(s, starter, PitcherColumn::SHO) = other.runs == 0 ? 1 : 0;
    }
    for (const Member& m : s.order) {
        bat(s, m.slot, BatterColumn::G) = 1;
    }
    if (won) {
        Slot winner = s.pitcherOfRecord;
        // A starter must last five innings for the win; else the first reliever takes it.
        if (winner == starter && s.outsPitched[starter] < 15 && s.pitchersUsed.size() > 1) {
            winner = s.pitchersUsed[1];
        }
        pit(s, winner, PitcherColumn::W) = 1;
        const Slot finisher = s.pitchersUsed.back();
        const int entryLead = s.leadWhenEntered.back();
        if (finisher != winner && entryLead >= 1 && entryLead <= 3 &&
            s.outsPitched[finisher] >= 3) {
            pit(s, finisher, PitcherColumn::S) = 1;
        }
        if (s.gameWinningBatter != 0) {
            bat(s, s.gameWinningBatter, BatterColumn::GWB) = 1;
        }
    } else {
        pit(s, s.pitcherGivingLead, PitcherColumn::L) = 1;
    }
    g.GameResult = static_cast<std::int16_t>(won ? 1 : 2);
    for (LineRow row : AllLineRows) {
        int sum = 0;
        for (Inning i : inningsUpTo(g.GameInnings)) {
            sum += lineScore(g, row, i);
        }
        lineTotal(g, row) = static_cast<std::int16_t>(sum);
    }
    // The team totals as the entry screens keep them: the team's one game in G, every other
    // total stopped at 99.
    for (BatterColumn c : AllBatterColumns) {
        int sum = 0;
        for (Slot slot : rosterSlots(g)) {
            sum += batter(g, slot, c);
        }
        batterTotal(g, c) =
            static_cast<std::int16_t>(c == BatterColumn::G ? 1 : std::min(sum, TeamTotalCap));
    }
    for (PitcherColumn c : AllPitcherColumns) {
        int sum = 0;
        for (Slot slot : rosterSlots(g)) {
            sum += pitcher(g, slot, c);
        }
        pitcherTotal(g, c) = static_cast<std::int16_t>(std::min(sum, TeamTotalCap));
    }
    int teamOuts = 0;
    for (Slot p : s.pitchersUsed) {
        teamOuts += s.outsPitched[p];
    }
    g.TeamInningsPitched = inningsPitched(teamOuts);
}

std::string gameWinnerText(Files& files, const Side& s) {
    Slot slot = 0;
    for (Slot n : rosterSlots(s.game)) {
        if (batter(s.game, n, BatterColumn::GWB) != 0) {
            slot = n;
        }
    }
    if (slot == 0) {
        return {};
    }
    RosterEntry e =
        TeamFileImage::load(files, s.club->fileName).rosterEntry(static_cast<int>(slot));
    // As the batters' entry names him: the initial and the last name as the roster keeps it,
    // up to the first two blanks.
    const char first = e.FirstName.empty() ? ' ' : e.FirstName.front();
    const std::string initial = first == ' ' ? "  " : std::string{first, '.'};
    const std::size_t pair = e.LastName.find("  ");
    return initial + (pair == std::string::npos ? e.LastName : e.LastName.substr(0, pair + 1));
}

std::string dayText(std::chrono::sys_days day) {
    std::chrono::year_month_day ymd(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::chrono::sys_days dayFrom(const std::string& text) {
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d) != 3) {
        throw std::invalid_argument("a day is YYYY-MM-DD: " + text);
    }
    return std::chrono::sys_days(std::chrono::year(y) / std::chrono::month(m) /
                                 std::chrono::day(d));
}

void playGame(Files& files, Club& visitorClub, Club& homeClub, const std::string& date,
              Draw& draw) {
    Side visitor = startSide(visitorClub, homeClub, false, draw);
    Side home = startSide(homeClub, visitorClub, true, draw);
    const std::int16_t dayNight = static_cast<std::int16_t>(draw.chance(350) ? 1 : 2);
    int inning = 0;
    while (true) {
        ++inning;
        if (inning > GameState::Innings) {
            throw std::logic_error("a sample game went past the line score's innings");
        }
        playHalf(visitor, home, inning, false, draw);
        const bool last = inning >= StandardInnings;
        if (!(last && home.runs > visitor.runs)) {
            playHalf(home, visitor, inning, last, draw);
        }
        if (last && home.runs != visitor.runs) {
            break;
        }
    }
    const std::string umpires[4] = {UmpireNames[static_cast<std::size_t>(draw.between(0, 1))],
                                    UmpireNames[static_cast<std::size_t>(draw.between(2, 3))],
                                    UmpireNames[static_cast<std::size_t>(draw.between(4, 5))],
                                    UmpireNames[static_cast<std::size_t>(draw.between(6, 7))]};
    for (Side* s : {&visitor, &home}) {
        s->game.GameInnings = static_cast<std::int16_t>(inning);
        s->game.DayNight = dayNight;
        for (std::size_t u = 0; u < 4; ++u) {
            s->game.Umpires[u + 1] = umpires[u];
        }
        s->game.Scorers[1] = "Scorer of " + s->club->name;
    }
    finishSide(visitor, home, visitor.runs > home.runs);
    finishSide(home, visitor, home.runs > visitor.runs);
    for (Side* s : {&visitor, &home}) {
        s->game.GameWinningRbiName = gameWinnerText(files, *s);
        addGameToTeamFile(files, s->game, date);
        s->club->gamesPlayed += 1;
    }
}

} // namespace

int playSampleSeason(Files& files, const std::vector<std::string>& teamNames,
                     const SampleSeasonPlan& plan) {
    Draw draw(Seed);
    std::vector<Club> clubs;
    clubs.reserve(teamNames.size());
    for (const std::string& name : teamNames) {
        clubs.push_back(loadClub(files, name, draw));
        emptySeason(files, clubs.back().fileName);
    }
    // A round robin by the circle method; with an odd number of teams, one rests each day.
    std::vector<int> circle;
    circle.reserve(clubs.size() + 1);
    for (int i = 0; i < static_cast<int>(clubs.size()); ++i) {
        circle.push_back(i);
    }
    if (circle.size() % 2 == 1) {
        circle.push_back(-1);
    }
    const std::size_t n = circle.size();
    std::chrono::sys_days day = dayFrom(plan.firstDay);
    int played = 0;
    for (int round = 0; round < plan.gameDays; ++round) {
        for (std::size_t i = 0; i < n / 2; ++i) {
            int a = circle[i];
            int b = circle[n - 1 - i];
            if (a < 0 || b < 0) {
                continue;
            }
            // Home and away change with the round, so that every pair meets at both parks.
            if ((round / static_cast<int>(n - 1) + static_cast<int>(i)) % 2 == 1) {
                std::swap(a, b);
            }
            playGame(files, clubs[static_cast<std::size_t>(a)], clubs[static_cast<std::size_t>(b)],
                     dayText(day), draw);
            ++played;
        }
        std::rotate(circle.begin() + 1, circle.end() - 1, circle.end());
        // Six game days a week; Monday is off.
        day += std::chrono::days(std::chrono::weekday(day) == std::chrono::Sunday ? 2 : 1);
    }
    return played;
}

} // namespace il::domain

/*
 * Builds the same made-up league on each run and writes it as team files plus a league team list.
 * For each name, makeTeam draws a whole roster from its own seeded generator. writeTeam then turns
 * each Player into a PlayerBlock and a RosterEntry, writes the blocks, and follows them with the
 * sorted roster and its end marker. The numbers stay plain integers while they are drawn and
 * become text only in the record functions. One Draw is passed by reference through a team's
 * functions, so adding, removing or reordering a draw changes what that team draws afterwards.
 */
#include "domain/league/SampleLeague.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string_view>
#include <utility>

#include "data/Innings.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "data/TeamFileName.h"
#include "domain/stats/Statistics.h"

namespace il::domain {

namespace {

// A name's place here is the team index that seeds and sizes its roster, so reordering the names
// hands them different players.
constexpr std::array<std::string_view, 5> TeamNames{"BAYPORT", "CEDARVILLE", "LAKEVIEW",
                                                    "MILLBROOK", "RIVERTON"};
// The team index is added to this, so the five teams use seeds 4127 to 4131 and changing one
// team's draws leaves the others alone.
constexpr std::uint32_t Seed = 4127;
constexpr int StandardInnings = 9;

constexpr std::array<std::string_view, 44> FirstNames{
    "Aaron",  "Abel",    "Alden",  "Amos",   "Arlo",    "Barrett", "Bennie",  "Boyd",   "Calvin",
    "Casey",  "Chester", "Clay",   "Dale",   "Darnell", "Dewey",   "Eli",     "Emmett", "Floyd",
    "Gideon", "Grady",   "Hank",   "Harlan", "Homer",   "Ike",     "Jasper",  "Jude",   "Lamar",
    "Lonnie", "Luther",  "Marcus", "Milo",   "Nate",    "Otis",    "Percy",   "Quincy", "Reuben",
    "Roscoe", "Rudy",    "Silas",  "Tobias", "Vernon",  "Walt",    "Wendell", "Zeke"};

// The longest entry, Featherstonehaugh, has 17 characters, the most that a roster import accepts
// for a last name. Changing the size of this table or of FirstNames changes the range of the draws
// and so the names picked.
constexpr std::array<std::string_view, 64> LastNames{
    "Abernathy",    "Ashcroft",   "Bellamy",   "Birchfield",
    "Blackwood",    "Brannigan",  "Calloway",  "Carver",
    "Castellano",   "Culpepper",  "Dalrymple", "Delacroix",
    "Dunmore",      "Eastwick",   "Fairbanks", "Featherstonehaugh",
    "Fenwick",      "Gallagher",  "Garrity",   "Goodnight",
    "Halloran",     "Hargrove",   "Hathaway",  "Holloway",
    "Ingram",       "Jessup",     "Kavanagh",  "Kettering",
    "Lachance",     "Lindqvist",  "Lockhart",  "Mabry",
    "MacLeish",     "Marchetti",  "Mayfield",  "McAllister",
    "Merriweather", "Nakamura",   "Northcutt", "Oakley",
    "Okafor",       "Pennington", "Prescott",  "Quarles",
    "Radcliffe",    "Redding",    "Rosario",   "Santangelo",
    "Sheffield",    "Slocum",     "Stanhope",  "Strickland",
    "Tillman",      "Toussaint",  "Underhill", "Valdez",
    "Vance",        "Wexler",     "Whitlock",  "Winslow",
    "Yarborough",   "Yates",      "Zeller",    "Zimmerman"};

// Each slot is equally likely, so repeats act as weights: the entry listed five times comes up in
// 5 draws of 12.
constexpr std::array<std::string_view, 12> MiddleNames{"",    "",     "",    "",     "",     "Lee",
                                                       "Ray", "Dale", "Jay", "Wade", "Earl", "T"};

// Regulars at every position (designated hitter included), then the bench.
constexpr std::array<int, 9> RegularPositions{2, 3, 4, 5, 6, 7, 8, 9, 0};
// Used in turn and started again when it runs out. The last team has 16 fielders, so 7 on the
// bench, and the seventh gets position 2 again.
constexpr std::array<int, 6> BenchPositions{2, 6, 8, 4, 7, 3};
constexpr int Starters = 5;

// Put-outs and assists per ten games, by position code.
struct FieldingRates {
    // Both ends of each range can be drawn. The table is indexed by position code, so its rows
    // must stay in the order 0 to 9.
    int putOutsLow, putOutsHigh, assistsLow, assistsHigh;
};
constexpr std::array<FieldingRates, 10> RatesByPosition{{
    {0, 0, 0, 0},     // designated hitter
    {2, 6, 8, 16},    // pitcher
    {60, 80, 4, 8},   // catcher
    {75, 95, 4, 8},   // first base
    {18, 25, 25, 33}, // second base
    {6, 10, 17, 23},  // third base
    {15, 22, 26, 33}, // shortstop
    {16, 24, 0, 2},   // left field
    {20, 28, 0, 2},   // center field
    {16, 24, 0, 2},   // right field
}};

// Fixed draws: the engine's sequence is fixed for every platform, the library's
// distributions are not, so the ranges are taken here.
class Draw {
  public:
    explicit Draw(std::uint32_t seed) : engine_(seed) {}
    // Returns a number from low to high, both included. An empty or one-value range gives low and
    // takes nothing from the engine; callers rely on this when a limit computed from other figures
    // falls to low or under it.
    int between(int low, int high) {
        if (high <= low) {
            return low;
        }
        // For between(-1, 1) the span is 3, so the remainder is 0, 1 or 2 and the result -1, 0 or
        // 1.
        return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1));
    }
    // `value` times a per-cent drawn between `low` and `high`, rounded down.
    int share(int value, int low, int high) { return value * between(low, high) / 100; }

  private:
    std::mt19937 engine_;
};

// Hits are not stored but summed from the four kinds, so the total cannot disagree with its parts.
struct Batting {
    int games = 0, atBats = 0, runs = 0, singles = 0, doubles = 0, triples = 0, homeRuns = 0,
        rbi = 0, walks = 0, strikeOuts = 0, stolen = 0, caught = 0, sacHits = 0, sacFlies = 0;
    int hits() const { return singles + doubles + triples + homeRuns; }
};

// Innings are kept as outs, which add up as whole numbers; pitchingRecord turns them into innings.
struct Pitching {
    int wins = 0, losses = 0, games = 0, started = 0, complete = 0, shutouts = 0, saves = 0,
        outs = 0, hits = 0, earnedRuns = 0, walks = 0, strikeOuts = 0;
};

// vsRight and vsLeft add up to batting in every count except games, which both repeat in full.
struct Player {
    std::string first, last, middle;
    int number = 0;
    char bats = 'R', throws = 'R';
    int position = 0;
    int errors = 0, putOuts = 0, assists = 0;
    Batting batting, vsRight, vsLeft;
    Pitching pitching;
};

// The averages are in thousandths and power is the highest percentage of hits that may be home
// runs. With 100 at bats and a drawn 300 there are 30 hits; shares of 10, 5 and 20 per cent give 3
// home runs, 1 triple and 6 doubles, leaving 20 singles.
Batting battingLine(Draw& draw, int games, int atBats, int averageLow, int averageHigh, int power) {
    Batting b;
    b.games = games;
    b.atBats = atBats;
    int hits = atBats * draw.between(averageLow, averageHigh) / 1000;
    b.homeRuns = draw.share(hits, 0, power);
    b.triples = draw.share(hits, 0, 5);
    b.doubles = draw.share(hits, 12, 25);
    // Singles take what is left, including the roundings. The shares reach at most 14 + 5 + 25 =
    // 44 per cent with the powers used here, so this cannot go negative; a much higher power could
    // make it do so.
    b.singles = hits - b.homeRuns - b.triples - b.doubles;
    b.walks = draw.share(atBats, 5, 13);
    b.runs = draw.share(hits + b.walks, 30, 55);
    // Adding the home runs keeps runs batted in from falling below them.
    b.rbi = draw.share(hits, 25, 50) + b.homeRuns;
    b.strikeOuts = draw.share(atBats, 10, 25);
    // Steals are limited both by games and by the times the player reached base, so a player with
    // no hits or walks has none.
    b.stolen = draw.between(0, std::min(games / 4, hits + b.walks));
    b.caught = draw.between(0, b.stolen / 2);
    b.sacHits = draw.between(0, 3);
    b.sacFlies = draw.between(0, std::min(3, b.rbi));
    return b;
}

// Splits a season line into the part against right-handed pitchers and the rest, event by
// event, so that both parts keep hits within at bats and extra-base hits within hits.
std::pair<Batting, Batting> splitByPitcherHand(Draw& draw, const Batting& total) {
    // Every count but games and at bats splits the same way; at bats follow the hits.
    static constexpr int Batting::*Counted[] = {
        &Batting::singles, &Batting::doubles, &Batting::triples, &Batting::homeRuns,
        &Batting::runs,    &Batting::rbi,     &Batting::walks,   &Batting::strikeOuts,
        &Batting::stolen,  &Batting::caught,  &Batting::sacHits, &Batting::sacFlies};
    // One percentage serves all the counts; a separate draw for each could leave a part with more
    // strikeouts than hitless at bats.
    int percent = draw.between(60, 75);
    auto part = [percent](int value) { return value * percent / 100; };
    Batting right;
    Batting left;
    right.games = left.games = total.games;
    for (int Batting::*count : Counted) {
        right.*count = part(total.*count);
        // Subtracting, rather than taking the other percentage, gives the rounding remainder to
        // the left part and keeps the sum exact.
        left.*count = total.*count - right.*count;
    }
    // Only hitless at bats are split by percentage; the hits already assigned are added back. At
    // 70 per cent, 100 at bats with 20 singles, 6 doubles, 1 triple and 3 home runs give 20 hits
    // in 69 at bats on the right, leaving 10 in 31 on the left.
    right.atBats = right.hits() + part(total.atBats - total.hits());
    left.atBats = total.atBats - right.atBats;
    return {right, left};
}

// The position must be set first, as it picks the row of rates. Rates are per ten games: 20 games
// at a drawn 70 make 140 put-outs.
void setFielding(Draw& draw, Player& p, int games) {
    const FieldingRates& r = RatesByPosition[static_cast<std::size_t>(p.position)];
    p.putOuts = games * draw.between(r.putOutsLow, r.putOutsHigh) / 10;
    p.assists = games * draw.between(r.assistsLow, r.assistsHigh) / 10;
    // Position 0 needs its own case, since even with no games the range would be 0 to 1.
    p.errors = p.position == 0 ? 0 : draw.between(0, games / 8 + 1);
}

// Depends on the position: 2, 4, 5 and 6 always throw right and skip the throwing draw, while the
// others throw left one time in four.
void setHands(Draw& draw, Player& p) {
    bool mustThrowRight = p.position == 2 || p.position == 4 || p.position == 5 || p.position == 6;
    p.throws = !mustThrowRight && draw.between(1, 100) <= 25 ? 'L' : 'R';
    int roll = draw.between(1, 100);
    if (p.throws == 'L') {
        p.bats = roll <= 80 ? 'L' : 'S';
    } else {
        // One roll splits right-handed throwers into 65 per cent batting right, 23 left and 12
        // switch.
        p.bats = roll <= 65 ? 'R' : roll <= 88 ? 'L' : 'S';
    }
}

Pitching startersLine(Draw& draw, int teamGames) {
    Pitching p;
    // A team of 28 games gives each starter 4 to 6 starts, and one of 40 gives 7 to 9.
    p.games = teamGames / Starters + draw.between(-1, 1);
    p.started = p.games;
    for (int start = 0; start < p.started; ++start) {
        p.outs += draw.between(14, 22);
    }
    p.complete = draw.between(0, std::min(2, p.started));
    p.shutouts = draw.between(0, p.complete);
    p.wins = draw.between(0, p.started * 6 / 10);
    // Limited by the starts not won, so wins and losses together stay within the starts.
    p.losses = draw.between(0, std::min(p.started - p.wins, p.started * 6 / 10));
    return p;
}

Pitching relieversLine(Draw& draw, int teamGames, bool closer) {
    Pitching p;
    p.games = draw.between(teamGames / 5, teamGames / 2);
    for (int game = 0; game < p.games; ++game) {
        p.outs += draw.between(2, 5);
    }
    // With few games the upper limit can drop below 4, and between then returns 4: a closer with 5
    // games gets 4 saves. The shortest season gives a reliever at least 5 games, so saves still
    // fit.
    p.saves = closer ? draw.between(4, std::min(12, p.games / 2)) : draw.between(0, 1);
    p.wins = draw.between(0, std::min(3, (p.games - p.saves) / 2));
    // Saves and wins are taken off first, so the three results together never exceed the games
    // pitched.
    p.losses = draw.between(0, std::min(3, p.games - p.saves - p.wins));
    return p;
}

// Needs the outs already drawn, since every figure here is scaled from them.
void finishPitching(Draw& draw, Pitching& p) {
    int aimedEra = draw.between(250, 560); // hundredths of a run a game
    // Solves the earned run average for runs: 180 outs aimed at 450 give 180 * 450 / 2700 = 30
    // runs, which is 4.50 over 60 innings.
    p.earnedRuns = p.outs * aimedEra / (3 * StandardInnings * 100);
    p.hits = draw.share(p.outs / 3, 78, 110);
    p.walks = draw.share(p.outs / 3, 25, 45);
    p.strikeOuts = draw.share(p.outs / 3, 55, 105);
}

// Fielders come first, regulars before bench, then the starters, then the relievers with the
// closer last. The index alone decides each role, so the counts below also set how many of each
// there are.
std::vector<Player> makeTeam(int teamIndex) {
    Draw draw(Seed + static_cast<std::uint32_t>(teamIndex));
    const int teamGames = 28 + 3 * teamIndex;
    const int playerCount = 21 + teamIndex % 5;
    const int pitcherCount = 9 + teamIndex % 2;
    const int fielderCount = playerCount - pitcherCount;

    std::vector<int> numbers(99);
    for (int n = 0; n < 99; ++n) {
        numbers[static_cast<std::size_t>(n)] = n;
    }
    // Shuffles 0 to 98 by swapping each place with one at or below it. Players then take numbers
    // from the front, so no two on a team share one.
    for (int i = 98; i > 0; --i) {
        std::swap(numbers[static_cast<std::size_t>(i)],
                  numbers[static_cast<std::size_t>(draw.between(0, i))]);
    }

    std::set<std::pair<std::string_view, std::string_view>> usedNames;
    std::vector<Player> team;
    for (int i = 0; i < playerCount; ++i) {
        Player p;
        std::pair<std::string_view, std::string_view> name;
        do {
            // The braces make the first name's draw happen before the last name's; as arguments of
            // an ordinary call the order would be up to the compiler, and the league could differ
            // between builds.
            name = {FirstNames[static_cast<std::size_t>(
                        draw.between(0, static_cast<int>(FirstNames.size()) - 1))],
                    LastNames[static_cast<std::size_t>(
                        draw.between(0, static_cast<int>(LastNames.size()) - 1))]};
        } while (!usedNames.insert(name).second);
        p.first = name.first;
        p.last = name.second;
        p.middle = MiddleNames[static_cast<std::size_t>(
            draw.between(0, static_cast<int>(MiddleNames.size()) - 1))];
        p.number = numbers[static_cast<std::size_t>(i)];

        if (i < fielderCount) {
            bool regular = i < static_cast<int>(RegularPositions.size());
            p.position =
                regular ? RegularPositions[static_cast<std::size_t>(i)]
                        : BenchPositions[(static_cast<std::size_t>(i) - RegularPositions.size()) %
                                         BenchPositions.size()];
            int games = regular ? draw.between(teamGames * 3 / 4, teamGames)
                                : draw.between(teamGames / 4, teamGames / 2);
            // The rate is in tenths of an at bat per game: 25 games at 38 give 95.
            int atBats = games * draw.between(regular ? 30 : 15, regular ? 42 : 30) / 10;
            p.batting = battingLine(draw, games, atBats, regular ? 220 : 180, regular ? 330 : 280,
                                    regular ? 14 : 6);
            setFielding(draw, p, p.position == 0 ? 0 : games);
        } else {
            p.position = 1;
            int pitcher = i - fielderCount;
            p.pitching = pitcher < Starters ? startersLine(draw, teamGames)
                                            : relieversLine(draw, teamGames, i == playerCount - 1);
            finishPitching(draw, p.pitching);
            // Relievers have no starts, so they get no at bats and this takes nothing from the
            // engine.
            int atBats = draw.between(0, p.pitching.started * 2);
            p.batting = battingLine(draw, p.pitching.games, atBats, 50, 220, 0);
            setFielding(draw, p, p.pitching.games);
        }
        // Comes after the position is chosen, and the split below after the batting line is
        // complete, because each reads those results.
        setHands(draw, p);
        std::tie(p.vsRight, p.vsLeft) = splitByPitcherHand(draw, p.batting);
        team.push_back(std::move(p));
    }
    return team;
}

std::string count(int value) {
    return std::to_string(value);
}

// Serves the season line and both split lines, working out the average afresh from each one's own
// hits and at bats.
BattingLine battingRecord(const Batting& b) {
    BattingLine line;
    line.Avg = count(battingAverage(b.hits(), b.atBats));
    line.Games = count(b.games);
    line.AtBats = count(b.atBats);
    line.Runs = count(b.runs);
    line.Hits = count(b.hits());
    line.Doubles = count(b.doubles);
    line.Triples = count(b.triples);
    line.HomeRuns = count(b.homeRuns);
    line.Rbi = count(b.rbi);
    line.TotalWalks = count(b.walks);
    line.StrikeOuts = count(b.strikeOuts);
    line.StolenBases = count(b.stolen);
    line.CaughtStealing = count(b.caught);
    line.SacrificeHits = count(b.sacHits);
    line.SacrificeFlies = count(b.sacFlies);
    return line;
}

// The earned run average and the innings text come from the same converted value, and EraInnings
// records the same game length that the average was worked out with.
PitchingTotals pitchingRecord(const Pitching& p) {
    const Innings innings = inningsFromOuts(p.outs);
    PitchingTotals line;
    line.Wins = count(p.wins);
    line.Losses = count(p.losses);
    line.EraText = eraText(StandardInnings, p.earnedRuns, innings);
    line.Games = count(p.games);
    line.GamesStarted = count(p.started);
    line.CompleteGames = count(p.complete);
    line.Shutouts = count(p.shutouts);
    line.Saves = count(p.saves);
    line.InningsText = inningsText(innings);
    line.HitsAllowed = count(p.hits);
    line.EarnedRuns = count(p.earnedRuns);
    line.Walks = count(p.walks);
    line.StrikeOuts = count(p.strikeOuts);
    line.PctText = pctText(p.wins, p.losses);
    line.EraInnings = count(StandardInnings);
    return line;
}

PlayerBlock blockOf(const Player& p) {
    PlayerBlock block;
    PlayerHeader& h = block.header;
    h.SaveAnswer = "N";
    h.MenuAnswer = "N";
    h.Number = count(p.number);
    h.FirstName = p.first;
    h.LastName = p.last;
    h.MiddleName = p.middle;
    h.Bats = std::string(1, p.bats);
    h.Throws = std::string(1, p.throws);
    h.Position = count(p.position);
    h.Errors = count(p.errors);
    h.PutOuts = count(p.putOuts);
    h.Assists = count(p.assists);
    block.batting = battingRecord(p.batting);
    block.vsRight = battingRecord(p.vsRight);
    block.vsLeft = battingRecord(p.vsLeft);
    block.pitching = pitchingRecord(p.pitching);
    return block;
}

// blockStart must be the record where this player's block was written. It is the entry's link to
// the block, so entries can be sorted without moving blocks.
RosterEntry rosterEntryOf(const Player& p, int blockStart) {
    RosterEntry entry;
    entry.LastName = p.last;
    entry.FirstName = p.first;
    entry.MiddleName = p.middle;
    entry.Number = count(p.number);
    entry.BlockStart = count(blockStart);
    entry.AvgText = averageText(battingAverage(p.batting.hits(), p.batting.atBats));
    entry.RbiText = fitRight(count(p.batting.rbi), 4);
    entry.PositionCode = count(p.position);
    return entry;
}

// The roster in the team data base's order: by LastName, then FirstName, as stored.
bool rosterOrder(const RosterEntry& a, const RosterEntry& b) {
    // Fields 0 and 1 are used as the last and first name, so this relies on the order of that
    // table.
    const auto& last = RosterEntry::Fields[0];
    const auto& first = RosterEntry::Fields[1];
    auto keyA = std::make_pair(fitLeft(a.LastName, last.width), fitLeft(a.FirstName, first.width));
    auto keyB = std::make_pair(fitLeft(b.LastName, last.width), fitLeft(b.FirstName, first.width));
    return keyA < keyB;
}

// Blocks are laid end to end in the order the players were made, the third starting at
// FirstBlockRecord plus two blocks' records. Each roster entry is made with its block's start
// before the sort.
void writeTeam(Files& files, std::string_view teamName, const std::vector<Player>& players) {
    TeamFile team = TeamFile::create(files, teamFileName("", "", teamName));
    std::vector<RosterEntry> roster;
    int block = TeamFile::FirstBlockRecord;
    for (const Player& p : players) {
        team.writeBlockAt(block, blockOf(p));
        roster.push_back(rosterEntryOf(p, block));
        block += PlayerBlock::Records;
    }
    std::stable_sort(roster.begin(), roster.end(), rosterOrder);
    int slot = 1;
    for (const RosterEntry& entry : roster) {
        team.writeRosterEntry(slot++, entry);
    }
    // The slot has already moved past the last player, so 21 players put the marker in slot 22.
    team.writeRosterEntry(slot, RosterEntry::endMarker());
    team.close();
}

} // namespace

std::vector<std::string> sampleTeamNames() {
    return {TeamNames.begin(), TeamNames.end()};
}

// Builds the names with the same call as writeTeam, so the two must change together for this list
// to match the files written.
std::vector<std::string> sampleTeamFileNames() {
    std::vector<std::string> names;
    names.reserve(TeamNames.size());
    for (std::string_view team : TeamNames) {
        names.push_back(teamFileName("", "", team));
    }
    return names;
}

// Each team's file is written and closed before its name is added. If writing one throws, the list
// is not saved, though team files already written stay in the folder.
void writeSampleLeague(Files& files) {
    LeagueTeamList list;
    for (std::size_t i = 0; i < TeamNames.size(); ++i) {
        writeTeam(files, TeamNames[i], makeTeam(static_cast<int>(i)));
        list.add(TeamNames[i]);
    }
    // The list goes last: until it is there, the folder holds no league.
    list.save(files,
              std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension));
}

} // namespace il::domain

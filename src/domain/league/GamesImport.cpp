#include "domain/league/GamesImport.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "data/Csv.h"
#include "data/GameState.h"
#include "data/Innings.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/game/FieldText.h"
#include "domain/game/GameColumns.h"
#include "domain/game/GameRoster.h"
#include "domain/game/LineRules.h"
#include "domain/league/ImportRepeats.h"
#include "domain/league/RosterImport.h"
#include "domain/season/SeasonBatchUpdate.h"
#include "domain/season/SeasonFileUpdate.h"
#include "domain/season/SeasonJournal.h"
#include "services/Ascii.h"
#include "services/CodePage437.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

namespace {

// The games of one team written as one change at most: its journal lines are held in memory
// until then.
constexpr int GamesPerChange = 500;

// A name as the import compares it: without its padding, in lower case.
std::string folded(std::string_view codes) {
    return toLowerAscii(unpadded(codes));
}

// A uniform number as the import compares it: "07" and "7" are one number.
std::string numberKey(std::string_view codes) {
    std::string t = unpadded(codes);
    const std::size_t first = t.find_first_not_of('0');
    return first == std::string::npos ? (t.empty() ? "" : "0") : t.substr(first);
}

std::string shown(std::string_view codes) {
    return cp437::toUtf8(unpadded(codes));
}

std::string playerName(const JournalLine& line) {
    std::string name = shown(line.firstName);
    // Appended, not `(... ? "" : " ") + ...`: GCC 12 warns falsely (-Wrestrict) on a literal
    // put before a temporary string.
    if (!name.empty()) {
        name += ' ';
    }
    name += shown(line.lastName);
    const std::string number = unpadded(line.number);
    return number.empty() ? name : name + " #" + number;
}

// Who a line is for on the roster: his slot (from 0), or why no one is, or that he is not
// on it at all.
struct Found {
    std::optional<std::size_t> slot;
    std::string problem;
    bool notOnRoster = false;
};

// A roster's players by name as the import compares names, and their numbers, worked out once
// for all the lines looked up on it.
class RosterIndex {
  public:
    explicit RosterIndex(const std::vector<RosterEntry>& roster) : roster_(roster) {
        for (std::size_t i = 0; i < roster.size(); ++i) {
            byName_[nameKey(roster[i].LastName, roster[i].FirstName)].push_back(i);
            numbers_.push_back(numberKey(roster[i].Number));
        }
    }

    Found find(const JournalLine& line) const {
        const std::string number = numberKey(line.number);
        static const std::vector<std::size_t> none;
        auto it = byName_.find(nameKey(line.lastName, line.firstName));
        const std::vector<std::size_t>& named = it == byName_.end() ? none : it->second;
        std::vector<std::size_t> numbered;
        for (std::size_t i : named) {
            if (numbers_[i] == number) {
                numbered.push_back(i);
            }
        }
        Found found;
        const std::vector<std::size_t>& matches = number.empty() ? named : numbered;
        if (matches.size() == 1) {
            found.slot = matches.front();
        } else if (matches.size() > 1) {
            found.problem = playerName(line) + ": " + std::to_string(matches.size()) +
                            " players of the roster have that name" +
                            (number.empty() ? "; the number column tells them apart"
                                            : " and number, and cannot be told apart");
        } else if (!named.empty()) {
            found.problem = playerName(line) + ": the roster has " + shown(line.firstName) + " " +
                            shown(line.lastName) + " as #" +
                            unpadded(roster_[named.front()].Number) + ", not #" +
                            unpadded(line.number);
        } else {
            found.notOnRoster = true;
        }
        return found;
    }

  private:
    static std::string nameKey(std::string_view last, std::string_view first) {
        return folded(last) + "\n" + folded(first);
    }

    const std::vector<RosterEntry>& roster_;
    std::map<std::string, std::vector<std::size_t>> byName_; // slots in roster order
    std::vector<std::string> numbers_;
};

// A player to be added to a team's roster, and the sides that need him.
struct NewPlayer {
    std::string last;  // code page
    std::string first; // code page
    std::string number;
    std::string position;
    std::vector<std::size_t> sides;
    std::vector<int> rows;
};

std::string playerKey(const JournalLine& line) {
    return folded(line.lastName) + "\n" + folded(line.firstName) + "\n" + numberKey(line.number);
}

// The roster form of the players to add, as import-roster reads it; numbers not given are the
// lowest the roster has free.
std::string rosterCsv(std::vector<NewPlayer>& players, const std::vector<RosterEntry>& roster) {
    std::set<std::string> used;
    for (const RosterEntry& e : roster) {
        used.insert(numberKey(e.Number));
    }
    for (const NewPlayer& p : players) {
        if (!p.number.empty()) {
            used.insert(numberKey(p.number));
        }
    }
    std::string csv = csvLine({"last", "first", "number", "position"});
    for (NewPlayer& p : players) {
        if (p.number.empty()) {
            for (int n = 1; n <= 99; ++n) {
                const std::string candidate = std::to_string(n % 99); // 1 ... 98, then 0
                if (used.insert(candidate).second) {
                    p.number = candidate;
                    break;
                }
            }
        }
        csv += csvLine({cp437::toUtf8(p.last), cp437::toUtf8(p.first), numberKey(p.number),
                        p.position.empty() ? "0" : p.position});
    }
    return csv;
}

// The rules of the grids and the team update that one side breaks, by row.
std::vector<GamesFileProblem> ruleProblems(const GameSide& side) {
    std::vector<GamesFileProblem> problems;
    const int firstRow = side.rows.empty() ? 0 : side.rows.front();
    std::vector<BattingLine> batting;
    std::vector<PitchingLine> pitching;
    for (std::size_t i = 0; i < side.game.lines.size(); ++i) {
        const JournalLine& line = side.game.lines[i];
        const int row = i < side.rows.size() ? side.rows[i] : firstRow;
        for (const std::string& p : batterLineProblems(line.batting)) {
            problems.push_back({row, playerName(line) + ", batting: " + p});
        }
        for (const std::string& p : pitcherLineProblems(line.pitching, inningsOf(line.innings))) {
            problems.push_back({row, playerName(line) + ", pitching: " + p});
        }
        batting.push_back(line.batting);
        pitching.push_back(line.pitching);
    }
    for (const std::string& p : gameLineProblems(batting, pitching)) {
        problems.push_back({firstRow, p});
    }
    for (const std::string& p :
         lineScoreProblems(side.game.gameInnings, side.game.standardInnings, side.game.lineScore)) {
        problems.push_back({firstRow, "line score: " + p});
    }
    if (side.game.lines.size() > static_cast<std::size_t>(GameState::Slots)) {
        problems.push_back({firstRow, "more than 80 players' lines"});
    }
    return problems;
}

// The game state the screens would hold for `side` once entered: each line in the slot of
// its player (`slots`), the team totals worked out as the entry screens work them out, the
// game-winning RBI named as the batter entry names him.
GameState sideState(const GameSide& side, const std::vector<RosterEntry>& roster,
                    const std::vector<std::size_t>& slots, const std::string& fileName,
                    const std::string& team) {
    JournalGame j = side.game;
    for (std::size_t i = 0; i < j.lines.size(); ++i) {
        j.lines[i].lastName = roster[slots[i]].LastName;
        j.lines[i].firstName = roster[slots[i]].FirstName;
    }
    GameState g = enteredGameState(j, roster); // options, line score and team totals
    g.BatterGame = {};
    g.PitcherGame = {};
    g.PitcherInnings = {};
    g.GameWinningRbiName.clear();
    for (std::size_t i = 0; i < j.lines.size(); ++i) {
        const Slot n = slots[i] + 1;
        const JournalLine& line = j.lines[i];
        for (BatterColumn c : AllBatterColumns) {
            batter(g, n, c) = static_cast<std::int16_t>(at(line.batting, c));
        }
        for (PitcherColumn c : AllPitcherColumns) {
            pitcher(g, n, c) = static_cast<std::int16_t>(at(line.pitching, c));
        }
        g.PitcherInnings[n] = static_cast<float>(line.innings);
        if (at(line.batting, BatterColumn::GWB) == 1) {
            const RosterEntry& e = roster[slots[i]];
            const char first = e.FirstName.empty() ? ' ' : e.FirstName.front();
            const std::string initial = first == ' ' ? "  " : std::string{first, '.'};
            g.GameWinningRbiName = gameWinningRbiName(initial, fitLeft(e.LastName, 17));
        }
    }
    g.TeamFileName = fileName;
    g.TeamName = team;
    g.SeasonUpdated = False;
    return g;
}

// The innings as outs: the game state holds them as a float, the journal read back as the
// nearest double of their text, and 6.2 is not the same number in both.
int outsOf(double innings) {
    const Innings i = inningsOf(innings);
    return i.whole * 3 + i.outs;
}

bool sameLines(const std::vector<JournalLine>& a, const std::vector<JournalLine>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const JournalLine& x, const JournalLine& y) {
                          return x.lastName == y.lastName && x.firstName == y.firstName &&
                                 x.number == y.number && x.batting == y.batting &&
                                 x.pitching == y.pitching && outsOf(x.innings) == outsOf(y.innings);
                      });
}

bool sameJournalGame(const JournalGame& a, const JournalGame& b) {
    return !a.removed && !b.removed && a.date == b.date && a.opponent == b.opponent &&
           sameLines(a.lines, b.lines);
}

// The sides of one team of the league, in the order of the file.
struct TeamSides {
    std::string team; // as the list holds it, or as it is to be added
    bool isNew = false;
    std::vector<std::size_t> sides;
};

// A team's part of the import: its team file, and the players its rosters lack.
struct Plan {
    std::string fileName;
    TeamFileImage image;
    std::vector<NewPlayer> wanted;
    std::vector<NewPlayer> adding; // as they are added, their numbers given
    std::string csv;               // the roster form of `adding`
};

// One import of a games file into the league, in its steps: each side's team found, each
// team's sides checked against the rules and its rosters, the refusals carried through the
// players to add and the games' other sides, and then the changes, team by team.
class GamesImportRun {
  public:
    GamesImportRun(Files& files, const std::string& listName, const GamesFile& file,
                   const GamesImportOptions& options, const GamesImportProgress& progress)
        : files_(files), listName_(listName), sides_(file.sides), options_(options),
          progress_(progress), refused_(file.sides.size(), false),
          list_(LeagueTeamList::load(files, listName)), grown_(list_) {
        result_.problems = file.problems;
        result_.refused = file.refused;
    }

    // Each side's team: one of the league, or one to be made with --new-team.
    void findTeams() {
        for (std::size_t s = 0; s < sides_.size(); ++s) {
            findTeam(s);
        }
    }

    // Each team's sides against the rules, and the players its rosters lack.
    void planTeams() {
        for (const TeamSides& t : teams_) {
            plans_.push_back(planOf(t));
        }
    }

    // The players to add, through the player form's rules: a player they refuse refuses the
    // sides that need him. A game is refused whole: a side refused refuses the other side of
    // its game (the same key and date). Until nothing more is refused.
    void settleRefusals() {
        std::map<std::pair<std::string, std::string>, std::vector<std::size_t>> gameSides;
        for (std::size_t s = 0; s < sides_.size(); ++s) {
            gameSides[{sides_[s].key, sides_[s].game.date}].push_back(s);
        }
        for (bool more = true; more;) {
            more = false;
            for (std::size_t n = 0; n < teams_.size(); ++n) {
                if (!teams_[n].team.empty()) {
                    more = refuseForPlayers(plans_[n]) || more;
                }
            }
            more = refuseOtherSides(gameSides) || more;
        }
    }

    // The changes, team by team: its new players (and a new team) and its games, one change of
    // its files (SeasonBatchUpdate) for every GamesPerChange games.
    void makeChanges() {
        for (std::size_t n = 0; n < teams_.size(); ++n) {
            const TeamSides& t = teams_[n];
            const bool anySide = std::any_of(t.sides.begin(), t.sides.end(),
                                             [&](std::size_t s) { return !refused_[s]; });
            if (t.team.empty() || !anySide) {
                processed_ += t.sides.size();
                tell();
                continue;
            }
            changeTeam(t, plans_[n]);
        }
        // Once the last change is made.
        if (progress_ && !sides_.empty()) {
            progress_(sides_.size(), sides_.size());
        }
    }

    // The result, what was done in the order of the file and the problems by its rows.
    GamesImportResult finish() {
        std::stable_sort(done_.begin(), done_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [side, text] : done_) {
            result_.done.push_back(std::move(text));
        }
        std::stable_sort(
            result_.problems.begin(), result_.problems.end(),
            [](const GamesFileProblem& a, const GamesFileProblem& b) { return a.row < b.row; });
        return std::move(result_);
    }

  private:
    void refuse(std::size_t s, std::vector<GamesFileProblem> why) {
        for (GamesFileProblem& p : why) {
            result_.problems.push_back(std::move(p));
        }
        if (!refused_[s]) {
            refused_[s] = true;
            result_.refused.push_back("game " + sides_[s].key + " of " + sides_[s].team);
        }
    }

    int firstRow(std::size_t s) const {
        return sides_[s].rows.empty() ? 0 : sides_[s].rows.front();
    }

    void findTeam(std::size_t s) {
        cp437::Conversion name = cp437::fromUtf8(sides_[s].team);
        if (!name.ok()) {
            refuse(s, {{firstRow(s), "team: " + name.problem}});
            return;
        }
        const std::string upper = toUpperAscii(unpadded(name.codes));
        auto it = teamOf_.find(upper);
        if (it == teamOf_.end()) {
            TeamSides t;
            const std::string why = teamOfSide(s, upper, t);
            if (!why.empty()) {
                // Every side of the team is refused for the same reason, once by its row.
                t.team.clear();
                teamOf_.emplace(upper, teams_.size());
                teams_.push_back(t);
                refuse(s, {{firstRow(s), why}});
                return;
            }
            it = teamOf_.emplace(upper, teams_.size()).first;
            teams_.push_back(t);
        }
        TeamSides& t = teams_[it->second];
        if (t.team.empty()) {
            refuse(s, {{firstRow(s), "the team " + sides_[s].team + " is refused (above)"}});
            return;
        }
        t.sides.push_back(s);
    }

    // The team of the side's first row (upper-case `upper`) into `t`: the league's, or a new
    // one; why it cannot be, or nothing.
    std::string teamOfSide(std::size_t s, const std::string& upper, TeamSides& t) {
        for (const std::string& n : list_.names()) {
            if (toUpperAscii(unpadded(n)) == upper) {
                t.team = n;
            }
        }
        if (t.team.empty() && !options_.newTeams) {
            return "the team " + sides_[s].team +
                   " is not in the league (give --new-team to make it a team of the league)";
        }
        if (!t.team.empty()) {
            return {};
        }
        t.team = upper;
        t.isNew = true;
        std::string why = newTeamProblem(s, upper);
        if (why.empty()) {
            try {
                grown_.add(upper);
            } catch (const RuntimeError& e) {
                why = "the team " + sides_[s].team + " cannot be added to the league: " + e.what();
            }
        }
        return why;
    }

    // Why a team of the name cannot be made; nothing when it can.
    std::string newTeamProblem(std::size_t s, const std::string& upper) const {
        const std::string fileName = teamFileName("", "", upper);
        if (upper.size() > static_cast<std::size_t>(LeagueTeamList::EntryWidth)) {
            return "the team name " + sides_[s].team + " is longer than 14 characters";
        }
        if (files_.probe(fileName)) {
            return "a file " + cp437::toUtf8(fileName) +
                   " is there already and is not written over";
        }
        std::string why;
        for (const std::string& n : grown_.names()) {
            if (teamFileBase(n) == teamFileBase(upper)) {
                why = "the team " + sides_[s].team + " would share its team file with " + shown(n) +
                      " (a team file is named by the first eight "
                      "characters of the team's name)";
            }
        }
        return why;
    }

    Plan planOf(const TeamSides& t) {
        const std::string fileName = t.team.empty() ? "" : teamFileName("", "", t.team);
        Plan plan{fileName,
                  t.team.empty() ? TeamFileImage::fromBytes("", "")
                  : t.isNew      ? TeamFileImage::formatted(fileName)
                                 : TeamFileImage::load(files_, fileName),
                  {},
                  {},
                  {}};
        const std::vector<RosterEntry> roster =
            t.team.empty() ? std::vector<RosterEntry>{} : plan.image.roster();
        const RosterIndex players(roster);
        std::map<std::string, std::size_t> wantedAt;
        for (std::size_t s : t.sides) {
            std::vector<GamesFileProblem> why = sideProblems(s, t, players, plan, wantedAt);
            if (!why.empty()) {
                refuse(s, std::move(why));
            }
        }
        return plan;
    }

    // What refuses the side: the rules it breaks, a player twice or not found, or not on the
    // roster without --add-players. A player to add goes into the plan's wanted ones.
    std::vector<GamesFileProblem> sideProblems(std::size_t s, const TeamSides& t,
                                               const RosterIndex& roster, Plan& plan,
                                               std::map<std::string, std::size_t>& wantedAt) {
        const GameSide& side = sides_[s];
        std::vector<GamesFileProblem> why = ruleProblems(side);
        std::set<std::string> seen;
        for (std::size_t i = 0; i < side.game.lines.size(); ++i) {
            const JournalLine& line = side.game.lines[i];
            const int row = i < side.rows.size() ? side.rows[i] : firstRow(s);
            if (!seen.insert(playerKey(line)).second) {
                why.push_back({row, playerName(line) + ": a second line for him in the game"});
                continue;
            }
            Found f = roster.find(line);
            if (!f.problem.empty()) {
                why.push_back({row, f.problem});
            } else if (f.notOnRoster && !options_.addPlayers) {
                why.push_back({row, playerName(line) + " is not on the roster of " + shown(t.team) +
                                        " (a misspelt name would file his line under a "
                                        "player who does not exist; --add-players adds "
                                        "him through the player form's rules)"});
            } else if (f.notOnRoster) {
                auto [at, isNew] = wantedAt.emplace(playerKey(line), plan.wanted.size());
                if (isNew) {
                    plan.wanted.push_back({line.lastName,
                                           line.firstName,
                                           unpadded(line.number),
                                           i < side.positions.size() ? side.positions[i] : "",
                                           {},
                                           {}});
                }
                plan.wanted[at->second].sides.push_back(s);
                plan.wanted[at->second].rows.push_back(row);
            }
        }
        return why;
    }

    // The team's players wanted by a side not refused, tried on its roster: a player the
    // player form's rules refuse refuses his sides. True when a side was refused.
    bool refuseForPlayers(Plan& plan) {
        bool more = false;
        plan.adding.clear();
        for (const NewPlayer& p : plan.wanted) {
            if (std::any_of(p.sides.begin(), p.sides.end(),
                            [&](std::size_t s) { return !refused_[s]; })) {
                plan.adding.push_back(p);
            }
        }
        const std::vector<RosterEntry> roster = plan.image.roster();
        plan.csv = rosterCsv(plan.adding, roster);
        TeamFileImage trial = plan.image;
        for (const ImportProblem& p : importRoster(trial, plan.csv)) {
            const std::size_t k = static_cast<std::size_t>(std::max(p.line - 2, 0));
            if (p.line < 2 || k >= plan.adding.size()) {
                throw RuntimeError(err::BadFileName, "players not added: " + p.reason);
            }
            const NewPlayer& player = plan.adding[k];
            for (std::size_t i = 0; i < player.sides.size(); ++i) {
                if (!refused_[player.sides[i]]) {
                    refuse(player.sides[i],
                           {{player.rows[i], cp437::toUtf8(unpadded(player.first)) + " " +
                                                 cp437::toUtf8(unpadded(player.last)) +
                                                 " cannot be added to the roster: " + p.reason}});
                    more = true;
                }
            }
        }
        return more;
    }

    // Refuses the other side of each game with a side refused. True when one was.
    bool refuseOtherSides(
        const std::map<std::pair<std::string, std::string>, std::vector<std::size_t>>& gameSides) {
        bool more = false;
        for (const auto& [game, inGame] : gameSides) {
            for (std::size_t s : inGame) {
                if (!refused_[s]) {
                    continue;
                }
                for (std::size_t other : inGame) {
                    if (!refused_[other]) {
                        refuse(other,
                               {{firstRow(other), "the other side of game " + game.first + ", " +
                                                      sides_[s].team + "'s, is refused (its line " +
                                                      std::to_string(firstRow(s)) +
                                                      "): a game goes in whole or not"}});
                        more = true;
                    }
                }
            }
        }
        return more;
    }

    // The sides done so far, told before the last change is made.
    void tell() const {
        if (progress_ && processed_ < sides_.size()) {
            progress_(processed_, sides_.size());
        }
    }

    // The team's new players and what they make of its roster, as told in `done`: `image` with
    // them added.
    void addPlayers(const TeamSides& t, const Plan& plan, TeamFileImage& image) {
        if (!plan.adding.empty()) {
            const std::vector<ImportProblem> problems = importRoster(image, plan.csv);
            if (!problems.empty()) {
                throw RuntimeError(err::BadFileName,
                                   "the players of " + shown(t.team) +
                                       " were not added: " + problems.front().reason);
            }
        }
        for (const NewPlayer& p : plan.adding) {
            done_.emplace_back(
                p.sides.front(),
                shown(t.team) + ": " + cp437::toUtf8(unpadded(p.first)) + " " +
                    cp437::toUtf8(unpadded(p.last)) + " #" + p.number +
                    (options_.dryRun ? " would be added to the roster" : " added to the roster"));
        }
        if (t.isNew) {
            ++result_.teamsMade;
            done_.emplace_back(t.sides.front(),
                               shown(t.team) + (options_.dryRun
                                                    ? " would be made a team of the league"
                                                    : " made a team of the league"));
        }
        result_.playersAdded += static_cast<int>(plan.adding.size());
    }

    // The team's change (its first, when its games take more than one): the team file as the
    // disk holds it, or with the new players in it (a new team's made), which it puts.
    std::unique_ptr<SeasonBatchUpdate> firstChange(const TeamSides& t, const Plan& plan) {
        auto batch =
            std::make_unique<SeasonBatchUpdate>(files_, plan.fileName, "import of games", t.isNew);
        if (t.isNew || !plan.adding.empty()) {
            TeamFileImage image = t.isNew
                                      ? TeamFileImage::formatted(plan.fileName)
                                      : TeamFileImage::fromBytes(plan.fileName, batch->teamFile());
            addPlayers(t, plan, image);
            batch->startFrom(image.bytes());
        }
        if (t.isNew) {
            batch->joinLeague(listName_, t.team);
        }
        return batch;
    }

    void commit(SeasonBatchUpdate& batch) {
        for (SeasonUpdateNotice& notice : batch.commit()) {
            if (notice.kind == SeasonUpdateNotice::Kind::FailedAfterCommit) {
                result_.afterCommit.emplace_back(notice.errorNumber, std::move(notice.what));
            } else {
                result_.notices.push_back(std::move(notice.what));
            }
        }
    }

    // The team's new players and each of its sides not refused, leaving alone a game the
    // journal holds already: in memory, then written (unless a dry run) as one change of its
    // files for every GamesPerChange games.
    void changeTeam(const TeamSides& t, const Plan& plan) {
        std::unique_ptr<SeasonBatchUpdate> batch;
        TeamFileImage image = plan.image;
        if (options_.dryRun) {
            addPlayers(t, plan, image);
        } else {
            batch = firstChange(t, plan);
            image = TeamFileImage::fromBytes(plan.fileName, batch->teamFile());
        }
        const std::vector<RosterEntry> roster = image.roster();
        const RosterIndex players(roster);
        std::vector<JournalGame> journal;
        if (!t.isNew) {
            GamesByDate games;
            for (std::size_t s : t.sides) {
                if (!refused_[s]) {
                    games[sides_[s].game.date].insert(sides_[s].game.opponent);
                }
            }
            journal = possibleRepeats(files_, plan.fileName, games);
        }
        for (std::size_t s : t.sides) {
            ++processed_;
            if (!refused_[s]) {
                if (!options_.dryRun && !batch) {
                    batch = std::make_unique<SeasonBatchUpdate>(files_, plan.fileName,
                                                                "import of games");
                }
                addGame(s, t, plan.fileName, roster, players, journal, batch.get());
                if (batch && batch->games() == GamesPerChange) {
                    commit(*batch);
                    batch.reset();
                }
            }
            tell();
        }
        if (batch) {
            commit(*batch);
        }
    }

    // The side added to `batch` (nothing for a dry run) unless the journal holds its game.
    void addGame(std::size_t s, const TeamSides& t, const std::string& fileName,
                 const std::vector<RosterEntry>& roster, const RosterIndex& players,
                 std::vector<JournalGame>& journal, SeasonBatchUpdate* batch) {
        const GameSide& side = sides_[s];
        std::vector<std::size_t> slots;
        for (const JournalLine& line : side.game.lines) {
            slots.push_back(*players.find(line).slot);
        }
        const GameState g = sideState(side, roster, slots, fileName, t.team);
        JournalGame line = journalGame(g, roster, side.game.date);
        line.inningsUnknown = side.game.inningsUnknown;
        const std::string what = shown(t.team) + " " + side.game.date + " vs " +
                                 shown(side.game.opponent) + " (game " + side.key + ")";
        if (std::any_of(journal.begin(), journal.end(),
                        [&](const JournalGame& j) { return sameJournalGame(j, line); })) {
            ++result_.alreadyIn;
            done_.emplace_back(s, what + ": in the journal already, left alone");
            return;
        }
        if (batch) {
            batch->add(g, side.game.date, {.inningsUnknown = side.game.inningsUnknown});
        }
        ++result_.added;
        journal.push_back(std::move(line));
        done_.emplace_back(s, what + (options_.dryRun ? ": would be added" : ": added"));
    }

    Files& files_;
    const std::string& listName_;
    const std::vector<GameSide>& sides_;
    const GamesImportOptions& options_;
    const GamesImportProgress& progress_;
    GamesImportResult result_;
    std::vector<bool> refused_;
    std::vector<std::pair<std::size_t, std::string>> done_; // by side, in file order at the end
    LeagueTeamList list_;
    LeagueTeamList grown_; // with the teams to be made, to check that each fits in
    std::vector<TeamSides> teams_;
    std::map<std::string, std::size_t> teamOf_; // upper-case name -> teams_
    std::vector<Plan> plans_;
    std::size_t processed_ = 0;
};

} // namespace

GamesImportResult importGames(Files& files, const std::string& listName, const GamesFile& file,
                              const GamesImportOptions& options,
                              const GamesImportProgress& progress) {
    // No other copy changes the list, a team file or a journal from here to the last game.
    auto held = files.lock(listName);
    GamesImportRun run(files, listName, file, options, progress);
    run.findTeams();
    run.planTeams();
    run.settleRefusals();
    run.makeChanges();
    return run.finish();
}

} // namespace il::domain

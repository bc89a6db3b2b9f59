/*
 * Proves the games of a league's journals and lists each figure that raises a question.
 * addProveCommand binds the command line to a shared ProveLine, which runProve reads once parsing
 * is over. runProve first turns the typed game number and team into values the league knows, then
 * lets domain::proveLeague do the proving, and last picks out the wanted game and prints.
 * Questions go to the standard output, one to a line, and their count goes through
 * league.complain. The exit status tells a script which way it went.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "domain/league/GameProof.h"
#include "services/CodePage437.h"
#include "services/Errors.h"

namespace il {

namespace {

constexpr const char* ProveDescription =
    "Proves the figures of each game of the journals.\n"
    "Each game's line is proved alone (the line score's rows against the players' lines and "
    "their own totals, the putouts against the innings pitched, each batter's and pitcher's "
    "figures, the result and the decisions) and, where the other team is in the league and "
    "entered the same game (same date, each naming the other, one at home), against the "
    "other side's line (pitching against batting, the runs by inning, the innings, the plate "
    "appearances against runs, runners left and putouts).\n"
    "A question is listed with the team, the game's number (as 'inningledger games' lists "
    "it), the rule and the figures. With TEAM only its games are proved, with N only its "
    "game N. Nothing is written, and nothing is refused: a box score may hold its scorer's "
    "slip as it was kept.";

constexpr const char* ProveFooter =
    "Exit status: 0 when every game proves, 1 when a game has a question or the files do "
    "not read, 2 on bad usage.";

struct ProveLine {
    std::string folder = ".";
    std::string team;
    // Kept as the text typed, so that empty can mean "not given"; runProve has league.gameNumber
    // turn it into a number.
    std::string game;
};

// Builds the name a question is listed under, such as "Hawks game 3 (1998-05-02 vs Owls, its game
// 4)". The part after the comma appears only when otherTeam is set, and an empty date reads
// "undated".
std::string gameTitle(const domain::GameProof& p) {
    std::string title = shownTeamName(p.team) + " game " + std::to_string(p.number) + " (" +
                        (p.date.empty() ? "undated" : p.date) + " " + (p.home ? "vs " : "at ") +
                        shownTeamName(p.opponent);
    if (!p.otherTeam.empty()) {
        title += ", its game " + std::to_string(p.otherNumber);
    }
    return title + ")";
}

int runProve(const ProveLine& line) {
    LeagueCommand league("prove", line.folder);
    // Zero stands for "every game"; the tests on number > 0 below rest on that.
    int number = 0;
    if (!line.game.empty()) {
        const std::optional<int> found = league.gameNumber(line.game);
        if (!found) {
            return 2;
        }
        number = *found;
    }
    // Left empty when no team was typed, which asks proveLeague for the whole league.
    std::string team;
    if (!line.team.empty()) {
        std::optional<std::string> found = league.findTeam(line.team);
        if (!found) {
            return 1;
        }
        team = *found;
    }
    std::vector<domain::GameProof> proofs;
    try {
        proofs = domain::proveLeague(league.files(), team);
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    int games = 0;
    int withQuestions = 0;
    int questions = 0;
    for (const domain::GameProof& p : proofs) {
        // The proving covers all the team's games even when N is given; the others are dropped
        // only here, so they enter none of the three counts.
        if (number > 0 && p.number != number) {
            continue;
        }
        ++games;
        withQuestions += p.questions.empty() ? 0 : 1;
        for (const domain::ProofQuestion& q : p.questions) {
            ++questions;
            std::printf("%s: %s: %s\n", gameTitle(p).c_str(), q.rule.c_str(),
                        cp437::displayText(q.figures).c_str());
        }
    }
    // Only a typed N can end here. A league or team without games falls through to the closing
    // message as "0 games proved".
    if (number > 0 && games == 0) {
        league.complain("there is no game " + std::to_string(number) + " of " +
                        shownTeamName(team) + " in the season; 'inningledger games" +
                        folderArgument(line.folder) + " " + shellWord(line.team) + "' lists them");
        return 1;
    }
    auto plural = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    if (withQuestions == 0) {
        std::printf("%s proved, with no question.\n", plural(games, "game", "games").c_str());
        return 0;
    }
    // Three different counts meet here: 5 questions spread over 2 of 30 games read "5 questions in
    // 2 games of 30".
    league.complain(plural(questions, "question", "questions") + " in " +
                    plural(withQuestions, "game", "games") + " of " + std::to_string(games) +
                    ", each listed on the standard output by team, game and rule");
    return 1;
}

} // namespace

void addProveCommand(CommandSet& commands) {
    // Shared with the callback, because the options write into this object and the command runs
    // after this function has returned.
    auto line = std::make_shared<ProveLine>();
    CLI::App& command =
        commands.add("prove", ProveDescription, ProveFooter, [line] { return runProve(*line); });
    CommandSet::addFolderOption(command, line->folder);
    // Positional arguments fill in the order they are added, so TEAM must stay ahead of N; a game
    // number therefore comes with a team.
    command.add_option("TEAM", line->team,
                       "only this team's games, as the league team list names it, in any case");
    command.add_option("N", line->game, "only its game N, as 'inningledger games' lists it");
}

} // namespace il

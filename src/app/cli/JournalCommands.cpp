#include <cstdio>
#include <ctime>

#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "data/TeamFileName.h"
#include "domain/GameColumns.h"
#include "domain/GameJournal.h"
#include "domain/SeasonJournal.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr const char* GamesHelp =
    "Usage: inningledger games [--folder DIR] TEAM\n"
    "\n"
    "Lists the games of TEAM's journal, the record of every game added to its season totals:\n"
    "number, date, opponent, home or away, result, runs and innings, and whether the game\n"
    "was taken out again. Exit status 0, 1 on a problem, 2 on bad usage.\n";

constexpr const char* RemoveHelp =
    "Usage: inningledger remove-game [--folder DIR] TEAM N\n"
    "\n"
    "Takes game N (as `inningledger games` numbers it) out of TEAM's season totals: its\n"
    "counts are subtracted, the averages, percentages, earned-run averages and innings worked\n"
    "out again, and the journal records it, in one step. The team file before it is kept as\n"
    "NAME.BAK. Adding the same game again gives back the file as it was.\n";

constexpr const char* RebuildHelp =
    "Usage: inningledger rebuild [--folder DIR] TEAM\n"
    "\n"
    "Works TEAM's season totals out again from its journal alone, for a team whose every game\n"
    "is in the journal (its first game was added to a season of zeros). The team file before\n"
    "it is kept as NAME.BAK.\n";

std::string today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

// The command line's team as its team file name, or nothing after a message.
struct TeamCommand {
    CommandLine line;
    ProcessEnvironment env;
    HostFileStore store;
    Files files;
    std::string team;
    std::string teamFile;

    explicit TeamCommand(CommandLine l) : line(std::move(l)), files(store, env, line.folder) {}

    bool findTeam() {
        std::optional<std::string> found = findLeagueTeam(line, files, line.positional[0]);
        if (!found) {
            return false;
        }
        team = *found;
        teamFile = teamFileName("", "", team);
        if (!files.probe(teamFile)) {
            complain(line, "the team file of " + trimmed(team) + " is missing");
            return false;
        }
        return true;
    }
};

const char* resultText(int result) {
    switch (result) {
    case 1:
        return "won";
    case 2:
        return "lost";
    case 3:
        return "tied";
    default:
        return "?";
    }
}

// Runs `body` for a command that names one team and `extra` more arguments.
template <typename Body>
int teamCommand(const char* name, const char* help, const std::vector<std::string>& args,
                std::size_t extra, Body body) {
    std::optional<CommandLine> line = parseCommandLine(name, args, {});
    if (!line) {
        return 2;
    }
    if (line->help) {
        std::fputs(help, stdout);
        return 0;
    }
    if (line->positional.size() != 1 + extra) {
        complain(*line, std::string("wrong arguments (try ") + name + " --help)");
        return 2;
    }
    TeamCommand cmd(*line);
    try {
        finishLeftChanges(cmd.line, cmd.files);
        if (!cmd.findTeam()) {
            return 1;
        }
        return body(cmd);
    } catch (const RuntimeError& e) {
        complain(cmd.line, std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
        return 1;
    }
}

} // namespace

int gamesCommand(const std::vector<std::string>& args) {
    return teamCommand("games", GamesHelp, args, 0, [](TeamCommand& cmd) {
        std::vector<domain::JournalGame> games = domain::liveJournal(cmd.files, cmd.teamFile);
        if (games.empty()) {
            std::printf("No games of %s in the journal.\n", trimmed(cmd.team).c_str());
            return 0;
        }
        int n = 0;
        for (const domain::JournalGame& g : games) {
            std::printf("%3d  %s  %s %-14s %-4s %3d-%-3d %2d inn.%s\n", ++n, g.date.c_str(),
                        g.homeOrVisitor == 1 ? "vs" : "at", trimmed(g.opponent).c_str(),
                        resultText(g.gameResult), domain::at(g.lineTotals, domain::LineRow::Runs),
                        domain::at(g.lineTotals, domain::LineRow::OpponentRuns), g.gameInnings,
                        g.removed ? "  (taken out)" : "");
        }
        return 0;
    });
}

int removeGameCommand(const std::vector<std::string>& args) {
    return teamCommand("remove-game", RemoveHelp, args, 1, [](TeamCommand& cmd) {
        const std::string& text = cmd.line.positional[1];
        int number = 0;
        try {
            std::size_t used = 0;
            number = std::stoi(text, &used);
            if (used != text.size()) {
                number = 0;
            }
        } catch (const std::exception&) {
            number = 0;
        }
        if (number < 1) {
            complain(cmd.line, "'" + text + "' is not a game number");
            return 2;
        }
        domain::SeasonChange removed =
            domain::removeSeasonGame(cmd.files, cmd.teamFile, number, today());
        std::printf("Game %d taken out of the season totals of %s.\n", number,
                    trimmed(cmd.team).c_str());
        warnAfterCommit(cmd.line, removed.afterCommit);
        return 0;
    });
}

int rebuildCommand(const std::vector<std::string>& args) {
    return teamCommand("rebuild", RebuildHelp, args, 0, [](TeamCommand& cmd) {
        domain::SeasonChange rebuilt = domain::rebuildSeason(cmd.files, cmd.teamFile);
        if (!rebuilt.written) {
            std::printf("The season totals of %s already agree with the journal; nothing was "
                        "written (the backup is kept as it was).\n",
                        trimmed(cmd.team).c_str());
            return 0;
        }
        std::printf("Season totals of %s worked out again from %zu game(s) of the journal.\n",
                    trimmed(cmd.team).c_str(), domain::liveJournal(cmd.files, cmd.teamFile).size());
        warnAfterCommit(cmd.line, rebuilt.afterCommit);
        return 0;
    });
}

} // namespace il

// "inningledger close-season", "seasons" and "players": a league's seasons one after another,
// and its players known across them.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/printer/MakePrinterSink.h"
#include "data/LeagueTeamList.h"
#include "domain/league/Careers.h"
#include "domain/roster/PlayerRegister.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonClose.h"
#include "services/CodePage437.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

using domain::PlayerRegister;

namespace {

namespace fs = std::filesystem;

// Registers three subcommands and runs them on one league's folder. addSeasonCommands ties the
// parser's options to small shared structs; when a command is chosen, its run function reads the
// struct, opens a LeagueCommand on the folder and returns the exit status. Changes that a killed
// copy left are dealt with before the league's own files are read, and RuntimeErrors from that
// work are turned into a message and a status by league.fail. The work on seasons and careers is
// the domain functions'; here is the order of the calls, the checks of what was typed and the text
// printed.
constexpr const char* CloseDescription =
    "Closes the season and begins the next one.\n"
    "Every team file with its backup and journal, the files kept of deleted teams, the league "
    "team list and the printed files' folder (when it is inside the league's folder) move "
    "into seasons/NAME of the league's folder, a league of its own there (-C "
    "FOLDER/seasons/NAME). In their place every team begins the new season with the same "
    "roster: each player keeps his number, names, hands and position, and every season "
    "figure is blank, as for a new player; the journals are empty. The player register's "
    "stints of the season (players.csv) are named NAME. A copy killed half way leaves the "
    "change for the next command to finish. NAME: letters, digits, '-', '_' and '.', not "
    "'.' first.";
constexpr const char* CloseFooter =
    "Exit status: 0 closed, 1 on a problem (a season of that name, a change left unfinished, "
    "another copy at work on the league), 2 on bad usage.";

constexpr const char* SeasonsDescription =
    "Lists the league's closed seasons.\n"
    "In the order of their names. Each is a folder seasons/NAME of the league's folder, with "
    "its teams and their files as they stood when the season was closed.";
constexpr const char* SeasonsFooter = "Exit status: 0 listed, 1 on a problem, 2 on bad usage.";

constexpr const char* PlayersDescription =
    "Lists, merges or splits the players across the seasons.\n"
    "The player register (players.csv beside the league team list) gives every person an "
    "id, with the names and the number he had in each season (closed ones by their names, "
    "the open one as 'current') and team; a player met for the first time takes the id of "
    "the person of the same names, or a new one. 'players merge ID OTHER' makes OTHER's "
    "stints ID's; 'players split ID SEASON TEAM' gives ID's stint in that season and team an "
    "id of its own. Only the register changes, never a team file.";
constexpr const char* PlayersFooter =
    "Exit status: 0 done, 1 on a problem (no such id or stint), 2 on bad usage.";

// The printed files' folder by its name in the league's folder, when the PDF printer writes
// into a folder right inside it; empty otherwise.
std::string printsFolderIn(const std::string& league) {
    // The setting is read from the environment; an empty folder means that there is no folder of
    // prints to move.
    const std::string folder = pdfPrintFolder(ProcessEnvironment());
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    // Both paths are made absolute and their links and dots resolved, so that two spellings of one
    // folder compare equal; weakly_canonical also takes a folder that does not exist yet. With the
    // league in /data/league, prints in /data/league/prints give "prints", while
    // /data/league/out/prints has the parent /data/league/out and gives nothing.
    const fs::path prints = fs::weakly_canonical(fs::absolute(folder, error), error);
    const fs::path home = fs::weakly_canonical(fs::absolute(league, error), error);
    if (error || prints.parent_path() != home) {
        return {};
    }
    return prints.filename().string();
}

// The changes a copy cut short, finished first; true when there were any.
bool finishedLeftChanges(LeagueCommand& league) {
    const std::vector<std::string> done =
        domain::finishPendingChanges(league.files(), leagueListName());
    for (const std::string& what : done) {
        league.complain(what);
    }
    return !done.empty();
}

// Filled by the parser and read when the command runs; without -C the league is the current
// folder.
struct CloseLine {
    std::string folder = ".";
    std::string season;
};

// Checks the name, settles what was left over, closes the season and then reports it. Status 2 is
// for a name that cannot be used, 1 for anything that kept the season open.
int runCloseSeason(const CloseLine& line) {
    LeagueCommand league("close-season", line.folder);
    // Checked before any file is touched, since the name becomes a folder's name and the
    // register's name for the stints.
    if (!domain::isSeasonName(line.season)) {
        league.complain("'" + line.season +
                        "' is not a season's name: use letters, digits, '-', '_' and '.' (not "
                        "first, never two together), at most 64, and not 'current'");
        return 2;
    }
    Files& files = league.files();
    try {
        // A change just finished may itself be a closing cut short. Going on would then close the
        // new season it had only begun, so this command stops here and leaves the next step to the
        // user, where the other two commands go on.
        if (finishedLeftChanges(league)) {
            league.complain("nothing closed: a change cut short was left in the league, and "
                            "is taken care of as said above; look at the league ('inningledger "
                            "check" +
                            folderArgument(line.folder) + "') and close the season again");
            return 1;
        }
        if (!league.leagueTeams()) {
            return 1;
        }
        const domain::SeasonClosed done =
            domain::closeSeason(files, leagueListName(), line.season, printsFolderIn(line.folder));
        const std::string where = shownPath(files, done.folder);
        std::printf("Season %s closed: its %zu files%s are in %s ('inningledger -C %s ...' "
                    "works on it). The new season begins with %d teams and their %d players, "
                    "every season figure blank and every journal empty.\n",
                    line.season.c_str(), done.moved.size(),
                    done.movedPrints ? " and the printed files" : "", where.c_str(),
                    shellWord(where).c_str(), done.teams, done.players);
        // The season is closed by now, so what went wrong afterwards is only warned of and the
        // status stays 0.
        league.warnAfterCommit(done.afterCommit);
    } catch (const RuntimeError& e) {
        // Only a name already taken gets the hint to choose another; other errors are told as they
        // are.
        if (e.number() == err::FileAlreadyExists) {
            return league.fail(e, "name the season otherwise ('inningledger seasons" +
                                      folderArgument(line.folder) + "' lists the closed ones)");
        }
        return league.fail(e);
    }
    return 0;
}

// Prints one line for a closed season: its name, the number of its teams and its folder.
int runSeasons(const std::string& folder) {
    LeagueCommand league("seasons", folder);
    Files& files = league.files();
    try {
        // Before the folders are listed, as a closing cut short may still have files to move among
        // them.
        league.finishLeftChanges();
        const std::vector<std::string> seasons = domain::closedSeasons(files, leagueListName());
        if (seasons.empty()) {
            std::printf("No season of the league is closed yet.\n");
        }
        for (const std::string& season : seasons) {
            // The list's name is appended directly, so seasonFolderName has to end with its
            // separator.
            const std::string list =
                domain::seasonFolderName(leagueListName(), season) + leagueListName();
            // A team list that cannot be read ends the listing with status 1; the seasons before
            // it are already printed.
            const int teams = LeagueTeamList::load(files, list).count();
            // "team " has a blank at its end to be as wide as "teams", which keeps the folders in
            // one column.
            std::printf(
                "%-20s %3d %s  %s\n", season.c_str(), teams, teams == 1 ? "team " : "teams",
                shownPath(files, domain::seasonFolderName(leagueListName(), season)).c_str());
        }
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    return 0;
}

// The words stay as typed because their number depends on the action; runPlayers checks them.
struct PlayersLine {
    std::string folder = ".";
    std::vector<std::string> words;
};

// An id typed on the command line; 0 when it is none.
int typedId(const std::string& word) {
    // Nine digits at most, so that the value fits an int: 999999999 does, 9999999999 would not. A
    // sign is no digit, so "-5" gives 0, while "007" gives 7.
    if (word.empty() || word.size() > 9 ||
        word.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return std::atoi(word.c_str());
}

void listRegister(const PlayerRegister& reg) {
    // The map puts the ids in rising order and keeps a person's rows in the register's order. The
    // rows are pointed at, not copied, so they must stay in place until the printing is done.
    std::map<int, std::vector<const domain::RegisterRow*>> byId;
    for (const domain::RegisterRow& row : reg.rows()) {
        byId[row.id].push_back(&row);
    }
    for (const auto& [id, rows] : byId) {
        // Never empty, since an id enters the map only together with a row. The names of this
        // first row head the person's entry.
        const domain::RegisterRow& first = *rows.front();
        std::string names = first.last + ", " + first.first;
        if (!first.middle.empty()) {
            names += " " + first.middle;
        }
        std::printf("%5d  %s\n", id, cp437::toUtf8(names).c_str());
        for (const domain::RegisterRow* row : rows) {
            std::string line = row->season + "  " + row->team + "  #" + row->number;
            // A stint under other names than the heading's shows them: below "Smith, John", a row
            // of Jack Smith ends in "as Smith, Jack". The names are compared as stored and turned
            // into UTF-8 only for printing.
            if (row->last != first.last || row->first != first.first ||
                row->middle != first.middle) {
                line += "  as " + row->last + ", " + row->first;
            }
            std::printf("       %s\n", cp437::toUtf8(line).c_str());
        }
    }
}

// All three actions take the same path: load the register, bring it up to date with the teams, act
// on it, and write it if its text has changed.
int runPlayers(const PlayersLine& line) {
    LeagueCommand league("players", line.folder);
    const std::vector<std::string>& w = line.words;
    const std::string action = w.empty() ? "list" : w.front();
    // No word at all counts as "list", which may also be typed. "merge 3" has two words instead of
    // three and is refused as bad usage.
    if (!((action == "list" && w.size() <= 1) || (action == "merge" && w.size() == 3) ||
          (action == "split" && w.size() == 4))) {
        league.complain("say 'players', 'players merge ID OTHER' or 'players split ID SEASON "
                        "TEAM' (try inningledger players --help)");
        return 2;
    }
    // Asked before anything is finished or loaded, so that a closed season's folder is left as it
    // is.
    if (std::optional<std::string> home = leagueOfClosedSeason(line.folder)) {
        league.complain(line.folder + " is a closed season of the league in " + *home +
                        ", whose player register it is: run 'inningledger players -C " +
                        shellWord(*home) + "'");
        return 1;
    }
    Files& files = league.files();
    const std::string registerName(PlayerRegister::FileName);
    try {
        league.finishLeftChanges();
        if (!league.leagueTeams()) {
            return 1;
        }
        // Held to the end of the try block, over load, change and write, so that another copy
        // cannot change the register in between and have its change overwritten.
        auto held = files.lock(leagueListName());
        PlayerRegister reg = PlayerRegister::load(files, registerName);
        // The text before the careers are worked out. Without a file it is empty, so a register
        // made for the first time differs from it and is written below.
        const std::string before = files.probe(registerName) ? reg.text() : std::string();
        // Called for what it does to reg, not for its result: the ids shown, merged or split below
        // include players met only now.
        domain::playerCareers(files, leagueListName(), reg);
        if (action == "merge") {
            const int keep = typedId(w[1]);
            const int other = typedId(w[2]);
            // A refusal returns before the write below, so the file stays as it was. The message
            // quotes the words as typed, since a word that is no id has become 0.
            if (!reg.merge(keep, other)) {
                league.complain("no merge: '" + w[1] + "' and '" + w[2] +
                                "' must be two ids of the register ('inningledger players" +
                                folderArgument(line.folder) + "' lists them)");
                return 1;
            }
            std::printf("Player %d's stints are player %d's now.\n", other, keep);
        } else if (action == "split") {
            // The word typed is looked up among the league's teams, and the name found, not the
            // word, is what the register is asked for.
            std::optional<std::string> team = league.findTeam(w[3]);
            if (!team) {
                return 1;
            }
            // The new id, or 0 when nothing was split.
            const int made = reg.split(typedId(w[1]), w[2], *team);
            if (made == 0) {
                league.complain("no split: '" + w[1] + "' has no stint in season '" + w[2] +
                                "' on " + shownTeamName(*team) +
                                " beside others ('inningledger players" +
                                folderArgument(line.folder) + "' lists them)");
                return 1;
            }
            std::printf("Player %s's stint in %s on %s is player %d now.\n", w[1].c_str(),
                        w[2].c_str(), shownTeamName(*team).c_str(), made);
        } else {
            listRegister(reg);
        }
        // A mere list writes too when players were met for the first time; otherwise the file is
        // not touched.
        if (reg.text() != before) {
            files.replaceWhole(registerName, reg.text());
        }
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    return 0;
}

} // namespace

// Adds the three commands to the set; nothing runs until the command line has been parsed.
void addSeasonCommands(CommandSet& commands) {
    // Shared with the action below, which keeps the struct alive after this function returns: the
    // parser fills its fields through references only later.
    auto close = std::make_shared<CloseLine>();
    CLI::App& closing = commands.add("close-season", CloseDescription, CloseFooter,
                                     [close] { return runCloseSeason(*close); });
    CommandSet::addFolderOption(closing, close->folder);
    closing.add_option("NAME", close->season, "the season's name, such as 2026")->required();

    auto folder = std::make_shared<std::string>(".");
    CLI::App& seasons = commands.add("seasons", SeasonsDescription, SeasonsFooter,
                                     [folder] { return runSeasons(*folder); });
    CommandSet::addFolderOption(seasons, *folder);

    auto players = std::make_shared<PlayersLine>();
    CLI::App& register_ = commands.add("players", PlayersDescription, PlayersFooter,
                                       [players] { return runPlayers(*players); });
    CommandSet::addFolderOption(register_, players->folder);
    // Not required and of any length, so "players" alone is accepted and the count is left to
    // runPlayers.
    register_.add_option("ACTION", players->words,
                         "nothing (the list), merge ID OTHER, or split ID SEASON TEAM");
}

} // namespace il

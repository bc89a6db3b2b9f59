/*
 * Gathers everything wrong around the teams' journals by running passes in a fixed order: the
 * league check, then a journal check for each team the list names, then a look at what interrupted
 * changes left in the folder. Each pass returns its own problems, which are appended in that
 * order; the passes share only the Files object. A RuntimeError caught on the way becomes a
 * problem of its own, or is dropped where the league check reports it, so that one unreadable file
 * does not hide the findings on the others.
 */
#include "domain/league/JournalCheck.h"

#include <optional>
#include <sstream>

#include "data/LeagueTeamList.h"
#include "data/TeamFileChange.h"
#include "data/TeamFileName.h"
#include "data/TeamFiles.h"
#include "domain/journal/GameJournal.h"
#include "domain/season/JournalCatchUp.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonJournal.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il::domain {

namespace {

std::string listName() {
    return std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
}

} // namespace

// The journal is examined only when the team file is there, but the lines set aside are looked at
// in either case. Each stage catches its own errors, so a journal that fails to read still lets
// the set-aside file be reported.
std::vector<FileProblem> checkTeamJournal(Files& files, std::string_view teamFileName) {
    std::vector<FileProblem> problems;
    const TeamFiles names(teamFileName);
    const std::string& journal = names.journal;
    bool teamFileThere = false;
    try {
        teamFileThere = files.probe(teamFileName);
    } catch (const RuntimeError&) {
        // A team file that cannot be read is named by the league check.
    }
    bool journalThere = false;
    if (teamFileThere) {
        // None is no problem; one that is there but cannot be read is.
        try {
            journalThere = files.probe(journal);
        } catch (const RuntimeError& e) {
            problems.push_back(
                {journal, 0, "",
                 std::string(e.what()) + " (error " + std::to_string(e.number()) + ")"});
        }
    }
    if (journalThere) {
        // One try covers the parse, the totals and the catch-up: when a later step throws, its
        // message is added and the problems already pushed stay.
        try {
            // Read and parsed once, for its damaged lines and for the totals' rebuild.
            const std::vector<JournalRecord> records = readJournalRecords(files, teamFileName);
            // The journal's line number goes into the text, since the record field of a problem
            // counts a team file's records; 0 stands for the whole file.
            for (const JournalRecord& r : records) {
                if (r.damaged()) {
                    problems.push_back({journal, 0, "",
                                        "line " + std::to_string(r.line) + " does not read (" +
                                            r.damage +
                                            "): it is counted for nothing, and the journal no "
                                            "longer claims to hold every game before it"});
                }
            }
            for (const std::string& d : journalDisagreements(files, teamFileName, records)) {
                problems.push_back({journal, 0, "", "the season totals disagree: " + d});
            }
            // What a change cut short left is reported with its files (checkLeftovers); the
            // journal's lines are looked at once it is finished.
            std::optional<JournalCatchUp> c;
            if (findPendingChange(files, names).empty()) {
                c = journalCatchUp(files, names);
            }
            // Filed under the team file, the one that lacks the updates. An empty disagreement
            // means the journal can still supply them, and picks the milder text.
            if (c) {
                problems.push_back(
                    {names.plain, 0, "",
                     c->disagreement.empty()
                         ? updatesBehindText(*c) +
                               " is not in the team file yet (a crash lost its name on the "
                               "disk): the next change of the team puts it in"
                         : updatesBehindText(*c) +
                               " is not in the team file, and cannot be put "
                               "in from the journal: " +
                               c->disagreement});
            }
        } catch (const RuntimeError& e) {
            problems.push_back({journal, 0, "", e.what()});
        }
    }
    const std::string& keptAside = names.damaged;
    std::string keptLines;
    // Without a set-aside file the problems found so far are the answer; one that cannot be probed
    // or read is itself a problem.
    try {
        if (!files.probe(keptAside)) {
            return problems;
        }
        keptLines = files.readWhole(keptAside);
    } catch (const RuntimeError& e) {
        problems.push_back({keptAside, 0, "",
                            std::string(e.what()) + " (error " + std::to_string(e.number()) + ")"});
        return problems;
    }
    std::istringstream lines(keptLines);
    int count = 0;
    // A last line without a newline counts too: "a\nb" and "a\nb\n" both give 2, and an empty file
    // gives 0.
    for (std::string line; std::getline(lines, line);) {
        ++count;
    }
    problems.push_back({keptAside, 0, "",
                        std::to_string(count) + " damaged line" + (count == 1 ? "" : "s") + " of " +
                            journal +
                            " set aside here; the journal no longer claims to hold every "
                            "game before them (remove this file once they are looked at)"});
    return problems;
}

std::vector<FileProblem> checkLeftovers(Files& files, std::string_view nameInFolder) {
    std::vector<FileProblem> problems;
    for (const Leftover& l : leftoverChanges(files, nameInFolder)) {
        problems.push_back({l.file, 0, "", l.what});
    }
    return problems;
}

std::vector<FileProblem> checkLeagueFiles(Files& files) {
    std::vector<FileProblem> problems = checkLeague(files);
    // The list is loaded a second time because checkLeague returns only problems. When this fails
    // the teams' journals are skipped, but the leftovers below are still looked for.
    std::optional<LeagueTeamList> read;
    try {
        read = LeagueTeamList::load(files, listName());
    } catch (const RuntimeError&) {
        // Named by the league check.
    }
    if (read) {
        const LeagueTeamList& list = *read;
        for (const std::string& team : list.names()) {
            std::string name;
            try {
                name = teamFileName("", "", team);
            } catch (const RuntimeError&) {
                continue; // reported by the league check
            }
            // The returned vector lives until the loop ends, so its elements can be moved out.
            for (FileProblem& p : checkTeamJournal(files, name)) {
                problems.push_back(std::move(p));
            }
        }
    }
    for (FileProblem& p : checkLeftovers(files, listName())) {
        problems.push_back(std::move(p));
    }
    return problems;
}

} // namespace il::domain

#include "domain/league/JournalCheck.h"

#include <sstream>

#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/journal/GameJournal.h"
#include "domain/journal/JournalDamage.h"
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

std::vector<FileProblem> checkTeamJournal(Files& files, std::string_view teamFileName) {
    std::vector<FileProblem> problems;
    const std::string journal = journalFileName(teamFileName);
    if (!files.probe(journal) && files.probe(teamFileName)) {
        // None is no problem; one that is there but cannot be read is.
        try {
            files.readWhole(journal);
        } catch (const RuntimeError& e) {
            if (e.number() != err::FileNotFound) {
                problems.push_back(
                    {journal, 0, "",
                     std::string(e.what()) + " (error " + std::to_string(e.number()) + ")"});
            }
        }
    } else if (files.probe(teamFileName)) {
        try {
            for (const JournalRecord& r : readJournalRecords(files, teamFileName)) {
                if (r.damaged()) {
                    problems.push_back({journal, 0, "",
                                        "line " + std::to_string(r.line) + " does not read (" +
                                            r.damage +
                                            "): it is counted for nothing, and the journal no "
                                            "longer claims to hold every game before it"});
                }
            }
            for (const std::string& d : journalDisagreements(files, teamFileName)) {
                problems.push_back({journal, 0, "", "the season totals disagree: " + d});
            }
        } catch (const RuntimeError& e) {
            problems.push_back({journal, 0, "", e.what()});
        }
    }
    const std::string keptAside = damagedLinesName(teamFileName);
    if (files.probe(keptAside)) {
        std::istringstream lines(files.readWhole(keptAside));
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            ++count;
        }
        problems.push_back({keptAside, 0, "",
                            std::to_string(count) + " damaged line" + (count == 1 ? "" : "s") +
                                " of " + journal +
                                " set aside here; the journal no longer claims to hold every "
                                "game before them (remove this file once they are looked at)"});
    }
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
    if (files.probe(listName())) {
        const LeagueTeamList list = LeagueTeamList::load(files, listName());
        for (const std::string& team : list.names()) {
            std::string name;
            try {
                name = teamFileName("", "", team);
            } catch (const RuntimeError&) {
                continue; // reported by the league check
            }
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

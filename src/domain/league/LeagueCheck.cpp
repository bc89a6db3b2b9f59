/*
 * Checks a league's list and team files without changing them and returns the faults as a flat
 * list. For a whole league, the list is loaded first, then each team file it names is read and
 * handed as bytes to a checker, and last the folder is searched for team files the list does not
 * name. Within one file the roster is walked first, because its entries say where each player's
 * block of records starts. A fault is recorded and the work goes on, except where what follows
 * depends on the faulty part, as with a list that cannot be loaded or a block outside the file.
 */
#include "domain/league/LeagueCheck.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "data/Innings.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileChecks.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/stats/Statistics.h"
#include "services/Ascii.h"
#include "services/Errors.h"
#include "services/Files.h"
#include "services/NumberReading.h"

namespace il::domain {

namespace {

// Checks one file's bytes, for a single run: run() moves the collected problems out, leaving the
// checker with nothing to return a second time.
class TeamFileChecker {
  public:
    TeamFileChecker(std::string_view file, std::string_view bytes) : file_(file), bytes_(bytes) {}

    // A wrong length or record count does not end the check: the records that are there are still
    // walked. The roster must come before the blocks, which are found through it.
    std::vector<FileProblem> run() {
        if (auto problem = teamfile::lengthProblem(bytes_.size())) {
            report(0, "", *problem);
        }
        if (auto problem = teamfile::rosterRecordsProblem(recordCount())) {
            report(0, "", *problem);
        }
        std::vector<std::pair<int, RosterEntry>> roster = walkRoster();
        checkBlocks(roster);
        return std::move(problems_);
    }

  private:
    // Whole records only: the division drops a partial one at the end, so three and a half records
    // count as 3.
    int recordCount() const { return static_cast<int>(bytes_.size() / TeamRecordLength); }

    // Records are numbered from 1, so record 1 is at offset 0. One that starts past the end gives
    // an empty view, and one cut off by the end gives a shorter view.
    std::string_view record(int n) const {
        auto offset = static_cast<std::size_t>(n - 1) * TeamRecordLength;
        return offset < bytes_.size() ? bytes_.substr(offset, TeamRecordLength)
                                      : std::string_view{};
    }

    void report(int record, std::string field, std::string what) {
        problems_.push_back({file_, record, std::move(field), std::move(what)});
    }

    void number(int rec, std::string_view name, const std::string& field) {
        if (!teamfile::readsAsNumber(field)) {
            report(rec, std::string(name), "\"" + field + "\" does not read as a number");
        }
    }

    // Returns each player with his slot, counted from 1, which later reports use as the record
    // number. The entry's own fields are checked here, before it is moved into the result.
    std::vector<std::pair<int, RosterEntry>> walkRoster() {
        teamfile::RosterWalk walk =
            teamfile::walkRoster(recordCount(), [this](int n) { return std::string(record(n)); });
        std::vector<std::pair<int, RosterEntry>> roster;
        int slot = 0;
        for (RosterEntry& e : walk.players) {
            ++slot;
            number(slot, "Number", e.Number);
            number(slot, "BlockStart", e.BlockStart);
            number(slot, "AvgText", e.AvgText);
            number(slot, "RbiText", e.RbiText);
            roster.emplace_back(slot, std::move(e));
        }
        if (auto problem = teamfile::rosterEndProblem(walk)) {
            report(0, "LastName", *problem);
        }
        return roster;
    }

    // A block is decoded only once its start is in range and no earlier player has taken its
    // records. An out-of-range start is refused before take(), so it claims nothing that could
    // make a later player's block look like an overlap.
    void checkBlocks(const std::vector<std::pair<int, RosterEntry>>& roster) {
        teamfile::BlockOverlaps blocks;
        for (const auto& [slot, entry] : roster) {
            int start = entry.blockStart();
            if (auto problem = teamfile::rosterBlockProblem(start, recordCount())) {
                report(slot, "BlockStart", *problem);
                continue;
            }
            if (auto problem = blocks.take(start, slot)) {
                report(slot, "BlockStart", *problem);
                continue; // its records belong to the other player
            }
            checkBlock(slot, entry, start);
        }
    }

    // A block is five records in a row: header, three batting lines, pitching totals. With a start
    // of 82 the header is record 82, the batting lines are 83 to 85 and the pitching totals 86.
    void checkBlock(int slot, const RosterEntry& entry, int start) {
        PlayerHeader header = decode<PlayerHeader>(record(start));
        for (std::size_t f = 0; f < PlayerHeader::Fields.size(); ++f) {
            const auto& field = PlayerHeader::Fields[f];
            // Only the header's right-aligned fields are held to be numbers; the others may be any
            // text.
            if (field.align == Align::Right) {
                number(start, "PlayerHeader." + std::string(PlayerHeaderFieldNames[f]),
                       header.*field.member);
            }
        }
        const char* lineNames[] = {"BattingTotals", "BattingVsRight", "BattingVsLeft"};
        for (int k = 0; k < 3; ++k) {
            int rec = start + 1 + k;
            BattingLine line = decode<BattingLine>(record(rec));
            for (std::size_t f = 0; f < BattingLine::Fields.size(); ++f) {
                number(rec, std::string(lineNames[k]) + "." + std::string(BattingLineFieldNames[f]),
                       line.*BattingLine::Fields[f].member);
            }
            if (readCount(line.Hits) > readCount(line.AtBats)) {
                report(rec, std::string(lineNames[k]) + ".Hits",
                       "more hits (" + std::to_string(readCount(line.Hits)) + ") than at bats (" +
                           std::to_string(readCount(line.AtBats)) + ")");
            }
            // The roster entry keeps one average, compared with the first batting line, the
            // totals. A difference of 1 passes and 2 is reported. The problem is filed under the
            // roster slot, where the average is stored, not under the batting record. An average
            // that does not read as a number was reported in walkRoster and is not compared.
            if (k == 0) {
                int avg = battingAverage(readCount(line.Hits), readCount(line.AtBats));
                if (teamfile::readsAsNumber(entry.AvgText) &&
                    std::abs(readCount(entry.AvgText) - avg) > 1) {
                    report(slot, "AvgText",
                           "average " + std::to_string(readCount(entry.AvgText)) +
                               " disagrees with " + std::to_string(readCount(line.Hits)) +
                               " hits in " + std::to_string(readCount(line.AtBats)) + " at bats (" +
                               std::to_string(avg) + ")");
                }
            }
        }
        int rec = start + 4;
        PitchingTotals p = decode<PitchingTotals>(record(rec));
        for (std::size_t f = 0; f < PitchingTotals::Fields.size(); ++f) {
            number(rec, "PitchingTotals." + std::string(PitchingTotalsFieldNames[f]),
                   p.*PitchingTotals::Fields[f].member);
        }
        // Three outs make a full inning, so the outs left over can be only 0, 1 or 2. Text that
        // does not read as a number was reported by the loop above.
        if (teamfile::readsAsNumber(p.InningsText) && readInnings(p.InningsText).outs > 2) {
            report(rec, "PitchingTotals.InningsText",
                   "innings \"" + p.InningsText + "\" has an outs digit above 2");
        }
        int wins = readCount(p.Wins);
        int losses = readCount(p.Losses);
        // The expected value is made as text by pctText and read back, so both sides have been
        // through the written form before they are compared. A difference of up to 1.0 passes.
        double pct = readNumber(p.PctText);
        double want = readNumber(pctText(wins, losses));
        if (teamfile::readsAsNumber(p.PctText) && std::abs(pct - want) > 1.0) {
            report(rec, "PitchingTotals.PctText",
                   "percentage \"" + p.PctText + "\" disagrees with " + std::to_string(wins) + "-" +
                       std::to_string(losses));
        }
    }

    // The name is copied but the bytes are only viewed: the caller's buffer must outlive the
    // checker.
    std::string file_;
    std::string_view bytes_;
    std::vector<FileProblem> problems_;
};

} // namespace

std::vector<FileProblem> checkTeamFile(std::string_view fileName, std::string_view bytes) {
    return TeamFileChecker(fileName, bytes).run();
}

namespace {

// A file the check could not read, by its true error with its number and reason; `missing`
// only when it is not there.
std::string readFailure(const RuntimeError& e, const std::string& missing) {
    // Only a file that is not there is called missing; a file that exists but cannot be read keeps
    // its own message and number.
    if (e.number() == err::FileNotFound) {
        return missing;
    }
    return std::string(e.what()) + " (error " + std::to_string(e.number()) + ")";
}

// Compares in upper case, so an extension in small letters matches too. A name that is nothing but
// the extension does not.
bool endsWithTeamExtension(std::string_view name) {
    return name.size() > TeamFileExtension.size() &&
           toUpperAscii(std::string(name.substr(name.size() - TeamFileExtension.size()))) ==
               TeamFileExtension;
}

// The team files in the list's folder that the list does not name: a team the list has lost
// (its name is gone, its seasons are not), or a deletion that left its file.
void checkUnlistedTeamFiles(Files& files, const LeagueTeamList& list, const std::string& listName,
                            std::vector<FileProblem>& problems) {
    // Kept in upper case, as the folder's names are below, so that a file whose name differs from
    // the list's only in case is not reported as unlisted.
    std::set<std::string> listed;
    for (const std::string& team : list.names()) {
        try {
            listed.insert(toUpperAscii(plainFileName(teamFileName("", "", team))));
        } catch (const RuntimeError&) {
            // Named above.
        }
    }
    std::vector<std::string> names;
    try {
        names = files.namesBeside(listName);
    } catch (const RuntimeError& e) {
        problems.push_back({listName, 0, "", readFailure(e, "its folder is missing")});
        return;
    }
    // Sorted so that the report does not depend on the order in which the folder gives its names.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // Names that begin with a dot are passed over, even with the team extension.
        const std::string part(lastNamePart(name));
        if (part.front() != '.' && endsWithTeamExtension(part) &&
            listed.count(toUpperAscii(part)) == 0) {
            problems.push_back({part, 0, "",
                                "a team file that " + listName +
                                    " does not name (a team lost from the list, or a deletion "
                                    "that left its file)"});
        }
    }
}

} // namespace

// The problems come in the order of the list, each team's together, with the unlisted files last.
std::vector<FileProblem> checkLeague(Files& files) {
    std::vector<FileProblem> problems;
    std::string listName =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
    LeagueTeamList list;
    try {
        list = LeagueTeamList::load(files, listName);
    } catch (const RuntimeError& e) {
        // Without the list there are no teams to look for, and every team file would seem
        // unlisted, so the check ends here.
        problems.push_back({listName, 0, "", readFailure(e, "the league team list is missing")});
        return problems;
    }
    for (const std::string& team : list.names()) {
        std::string name;
        try {
            name = teamFileName("", "", team);
        } catch (const RuntimeError& e) {
            problems.push_back(
                {listName, 0, "", "team \"" + team + "\" names no file: " + e.what()});
            continue;
        }
        // Problems name the file as it stands in the folder ("BAYPORT.TEM", not "BAYPORT .TEM").
        std::string shown = files.hostPath(name);
        // Keeps what follows the last slash. Without a slash, rfind gives npos, which plus 1 wraps
        // to 0, and the whole name stays.
        shown = shown.substr(shown.rfind('/') + 1);
        std::string bytes;
        try {
            bytes = files.readWhole(name);
        } catch (const RuntimeError& e) {
            // The team's name is shown without its trailing blanks: "BAYPORT " ends at index 6, so
            // 7 characters are kept.
            problems.push_back({shown, 0, "",
                                readFailure(e, "the team file of " +
                                                   team.substr(0, team.find_last_not_of(' ') + 1) +
                                                   " is missing")});
            continue;
        }
        std::vector<FileProblem> found = checkTeamFile(shown, bytes);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    checkUnlistedTeamFiles(files, list, listName, problems);
    return problems;
}

} // namespace il::domain

#include "domain/season/GameCorrection.h"

#include <memory>

#include "data/TeamFileImage.h"
#include "data/TeamFiles.h"
#include "domain/journal/JournalEnd.h"
#include "domain/season/GameDate.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/SeasonJournal.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

namespace {

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The name typed, in the code page and within `longest` characters; empty with `problem`
// said when it is not one.
std::string nameOf(const std::string& typed, std::size_t longest, const std::string& what,
                   std::string& problem) {
    cp437::Conversion c = cp437::fromUtf8(typed);
    if (!c.ok()) {
        problem = what + " '" + typed + "': " + c.problem;
        return {};
    }
    for (char code : c.codes) {
        const auto u = static_cast<unsigned char>(code);
        if (u < 32 || u == 127) {
            problem = what + " '" + typed + "' holds a control character";
            return {};
        }
    }
    std::string name = trimmed(c.codes);
    if (name.size() > longest) {
        problem =
            what + " '" + typed + "' is longer than its " + std::to_string(longest) + " characters";
        return {};
    }
    return name;
}

template <std::size_t N>
void namesOf(const std::vector<std::string>& typed, std::array<std::string, N>& names,
             std::size_t longest, const char* what, const char* places, std::string& problem) {
    if (typed.size() > N - 1) {
        problem = "a game has " + std::to_string(N - 1) + " " + what + "s (" + places + "), not " +
                  std::to_string(typed.size());
        return;
    }
    std::array<std::string, N> read{};
    for (std::size_t i = 0; i < typed.size() && problem.empty(); ++i) {
        read[i + 1] = nameOf(typed[i], longest, std::string("the ") + what, problem);
    }
    if (problem.empty()) {
        names = read;
    }
}

[[noreturn]] void refuse(const std::string& why) {
    throw RuntimeError(err::BadFileName, why);
}

} // namespace

GameDetails editedDetails(const GameDetails& details, const GameEdit& edit, std::string& problem) {
    problem.clear();
    GameDetails d = details;
    if (edit.date) {
        if (std::optional<std::string> day = calendarDate(*edit.date)) {
            d.date = *day;
        } else {
            problem = "'" + *edit.date + "' is not a day of the calendar written YYYY-MM-DD";
        }
    }
    if (problem.empty() && edit.dayNight) {
        if (*edit.dayNight == 1 || *edit.dayNight == 2) {
            d.dayNight = *edit.dayNight;
        } else {
            problem = "a game is played by day or by night";
        }
    }
    if (problem.empty() && edit.opponent) {
        const std::string name =
            nameOf(*edit.opponent, OpponentLongest, "the opponent's name", problem);
        if (problem.empty() && name.empty()) {
            problem = "the opponent's name has 1 to " + std::to_string(OpponentLongest) +
                      " characters, not none";
        }
        // The main menu pads the name it gives a game when none is typed ("OPPONENT     ").
        if (problem.empty() && name != trimmed(d.opponent)) {
            d.opponent = name;
        }
    }
    if (problem.empty() && edit.umpires) {
        namesOf(*edit.umpires, d.umpires, UmpireLongest, "umpire",
                "home plate, first, second and third base, left and right field", problem);
    }
    if (problem.empty() && edit.scorers) {
        namesOf(*edit.scorers, d.scorers, ScorerLongest, "scorer",
                "the visitors' and the home team's", problem);
    }
    return problem.empty() ? d : details;
}

GameCorrection correctSeasonGame(Files& files, std::string_view teamFileName, int number,
                                 const GameEdit& edit, const std::string& date) {
    const TeamFiles names(teamFileName);
    auto held = files.lock(teamFileName); // from the first read to the append
    finishPendingChange(files, names);
    const std::string team(teamFileName);
    const std::string onDisk =
        totalsDigest(files.readWhole(teamFileName, TeamFileImage::MaxFileBytes));
    const std::vector<JournalRecord> live =
        liveRecords(readJournalRecords(files, teamFileName), onDisk);
    const std::vector<JournalGame> games = journalGames(live);
    if (number < 1 || number > static_cast<int>(games.size())) {
        refuse("there is no game " + std::to_string(number) + " in the journal of " + team);
    }
    const JournalGame& game = games[static_cast<std::size_t>(number - 1)];
    if (game.removed) {
        refuse("game " + std::to_string(number) +
               " has been taken out of the season: there is nothing of it to correct");
    }
    GameCorrection done;
    done.before = detailsOf(game);
    std::string problem;
    done.after = editedDetails(done.before, edit, problem);
    if (!problem.empty()) {
        refuse(problem);
    }
    if (done.after == done.before) {
        refuse("game " + std::to_string(number) + " already has those details: nothing to correct");
    }

    JournalRecord line;
    line.correction = done.after;
    line.correctedGame = number;
    int seen = 0;
    for (const JournalRecord& r : live) {
        if (!r.damaged() && r.setAsideInto.empty() && r.game && ++seen == number) {
            line.correctedDigest = r.totalsDigest;
        }
    }
    line.date = date;
    line.team = names.base;
    line.previousDigest = onDisk;
    line.totalsDigest = onDisk; // the team file is not changed

    std::unique_ptr<StoredFile> journal = files.open(names.journal);
    const JournalEnd end = readJournalEnd(*journal);
    // A line cut short is no change that went in (every change's line has its end of line):
    // it is kept as it is, and the correction starts on a line of its own after it.
    // Appended, not `(... ? "\n" : "") + ...`: GCC 12 warns falsely (-Wrestrict) on a literal
    // put before a temporary string.
    std::string bytes(end.cutShort() ? 1 : 0, '\n');
    bytes += journalLine(line);
    bytes += '\n';
    try {
        journal->writeAt(end.size, bytes);
        journal->sync();
    } catch (const RuntimeError&) {
        // What got down is taken back, so that the journal ends where it did.
        try {
            journal->truncate(end.size);
            journal->sync();
        } catch (const RuntimeError&) {
            // The journal's last line is then cut short: it is counted for nothing.
        }
        throw;
    }
    return done;
}

} // namespace il::domain

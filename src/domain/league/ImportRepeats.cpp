#include "domain/league/ImportRepeats.h"

#include <cctype>

#include "data/TeamFiles.h"
#include "domain/journal/JournalLineFormat.h"
#include "domain/season/SeasonJournal.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il::domain {

namespace {

bool digits(std::string_view text) {
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// Whether the text holds one of `dates` as a string: each "YYYY-MM-DD" is found by its first
// dash, which few other bytes of a journal are.
bool holdsDate(std::string_view text, const std::set<std::string>& dates) {
    constexpr std::size_t Before = 5; // from the opening quote to the first dash
    constexpr std::size_t Length = 10;
    for (std::size_t dash = text.find('-', Before); dash != std::string_view::npos;
         dash = text.find('-', dash + 1)) {
        const std::size_t open = dash - Before;
        if (open + Length + 1 >= text.size() || text[open] != '"' ||
            text[open + Length + 1] != '"' || text[dash + 3] != '-') {
            continue;
        }
        const std::string_view date = text.substr(open + 1, Length);
        if (digits(date.substr(0, 4)) && digits(date.substr(5, 2)) && digits(date.substr(8, 2)) &&
            dates.count(std::string(date)) > 0) {
            return true;
        }
    }
    return false;
}

// Whether a line names a team other than `team`.
bool namesAnotherTeam(std::string_view text, std::string_view team) {
    constexpr std::string_view Key = "\"team\":\"";
    for (std::size_t at = text.find(Key); at != std::string_view::npos;
         at = text.find(Key, at + 1)) {
        const std::size_t from = at + Key.size();
        if (text.compare(from, team.size(), team) != 0 || from + team.size() >= text.size() ||
            text[from + team.size()] != '"') {
            return true;
        }
    }
    return false;
}

} // namespace

bool mayHoldGamesOn(std::string_view journal, const std::set<std::string>& dates,
                    std::string_view team) {
    return journal.find("\\u") != std::string_view::npos || holdsDate(journal, dates) ||
           namesAnotherTeam(journal, team);
}

std::vector<JournalGame> possibleRepeats(Files& files, std::string_view teamFileName,
                                         const std::set<std::string>& dates) {
    const TeamFiles names(teamFileName);
    std::string text;
    try {
        text = files.readWhole(names.journal, JournalFileLimit);
    } catch (const RuntimeError& e) {
        if (e.number() == err::FileNotFound) {
            return {};
        }
        throw;
    }
    if (!mayHoldGamesOn(text, dates, cp437::toUtf8(names.base))) {
        return {};
    }
    return liveJournal(files, teamFileName);
}

} // namespace il::domain

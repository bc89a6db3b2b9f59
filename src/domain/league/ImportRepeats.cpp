#include "domain/league/ImportRepeats.h"

#include <algorithm>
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
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// A text as the journal writes it between its quotes, when that is the text itself: one
// without a quote, a backslash or a control character, which are written escaped.
bool writtenAsItStands(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
}

bool holdsString(std::string_view line, std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return line.find(quoted) != std::string_view::npos;
}

// Whether a line of the text holds one of `games`: each date string "YYYY-MM-DD" is found by
// its first dash, which few other bytes of a journal are, and its line is looked at for the
// day's opponents.
bool holdsGame(std::string_view text, const GamesByDate& games) {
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
        if (!digits(date.substr(0, 4)) || !digits(date.substr(5, 2)) ||
            !digits(date.substr(8, 2))) {
            continue;
        }
        auto day = games.find(std::string(date));
        if (day == games.end()) {
            continue;
        }
        const std::size_t start =
            text.rfind('\n', open) == std::string_view::npos ? 0 : text.rfind('\n', open) + 1;
        const std::string_view line = text.substr(start, text.find('\n', open) - start);
        if (std::any_of(day->second.begin(), day->second.end(),
                        [&](const std::string& opponent) { return holdsString(line, opponent); })) {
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

bool mayHoldGamesOn(std::string_view journal, const GamesByDate& games, std::string_view team) {
    for (const auto& [date, opponents] : games) {
        if (!std::all_of(opponents.begin(), opponents.end(),
                         [](const std::string& o) { return writtenAsItStands(o); })) {
            return true;
        }
    }
    return journal.find("\\u") != std::string_view::npos || holdsGame(journal, games) ||
           namesAnotherTeam(journal, team);
}

std::vector<JournalGame> possibleRepeats(Files& files, std::string_view teamFileName,
                                         const GamesByDate& games) {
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
    GamesByDate written;
    for (const auto& [date, opponents] : games) {
        for (const std::string& o : opponents) {
            written[date].insert(cp437::toUtf8(o));
        }
    }
    if (!mayHoldGamesOn(text, written, cp437::toUtf8(names.base))) {
        return {};
    }
    return liveJournal(files, teamFileName);
}

} // namespace il::domain

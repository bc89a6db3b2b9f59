#include "domain/journal/QuickJournalLine.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "domain/game/GameColumns.h"
#include "domain/journal/JournalGameRules.h"
#include "domain/journal/JournalLineFormat.h"

namespace il::domain {

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// The line is not of the form read here: the general reader takes it.
struct NotQuick {};

// Printable ASCII alone, without the escape character: every text then means its own bytes,
// and the line is the same text in either of the journal's encodings.
bool plainAscii(std::string_view line) {
    return std::all_of(line.begin(), line.end(),
                       [](char c) { return c >= ' ' && c <= '~' && c != '\\'; });
}

// Each of these takes the value as the one kind the journal writes there, and gives up on
// any other.
int countOf(element value, int most) {
    std::int64_t n = 0;
    if (value.type() != element_type::INT64 || value.get(n) != simdjson::SUCCESS) {
        throw NotQuick{}; // a fraction, or beyond every count
    }
    if (n < 0 || n > most) {
        throw NotQuick{};
    }
    return static_cast<int>(n);
}

bool truthOf(element value) {
    bool truth = false;
    if (value.get(truth) != simdjson::SUCCESS) {
        throw NotQuick{};
    }
    return truth;
}

std::string_view textOf(element value) {
    std::string_view text;
    if (value.get(text) != simdjson::SUCCESS) {
        throw NotQuick{};
    }
    return text;
}

// The line is printable ASCII (plainAscii), whose codes are its bytes as they are, as
// cp437::fromUtf8 would give them.
std::string codesOf(element value) {
    return std::string(textOf(value));
}

array arrayOf(element value) {
    array a;
    if (value.get(a) != simdjson::SUCCESS) {
        throw NotQuick{};
    }
    return a;
}

// Exactly N - 1 counts into places 1 to N - 1.
template <std::size_t N> void readCounts(element value, std::array<int, N>& counts, int most) {
    std::size_t i = 1;
    for (element v : arrayOf(value)) {
        if (i == N) {
            throw NotQuick{};
        }
        counts[i++] = countOf(v, most);
    }
    if (i != N) {
        throw NotQuick{};
    }
}

template <std::size_t N> void readTexts(element value, std::array<std::string, N>& texts) {
    std::size_t i = 1;
    for (element v : arrayOf(value)) {
        if (i == N) {
            throw NotQuick{};
        }
        texts[i++] = codesOf(v);
    }
    if (i != N) {
        throw NotQuick{};
    }
}

// An object's members in the order of their names, each name once (as the journal writes
// them, and as the general reader, which keeps the last of a name given twice, needs no say
// in); `take` reads each and says whether it knows its name. Returns how many it took.
template <typename Take> int readMembers(element value, Take take) {
    object members;
    if (value.get(members) != simdjson::SUCCESS) {
        throw NotQuick{};
    }
    std::string_view last;
    int taken = 0;
    for (const auto member : members) {
        if (taken > 0 && !(last < member.key)) {
            throw NotQuick{};
        }
        if (!take(member.key, member.value)) {
            throw NotQuick{}; // a member the journal does not write
        }
        last = member.key;
        ++taken;
    }
    return taken;
}

JournalLine playerOf(element value) {
    JournalLine l;
    const int taken = readMembers(value, [&](std::string_view key, element v) {
        if (key == "batting") {
            readCounts(v, l.batting, MostInACell);
        } else if (key == "first") {
            l.firstName = codesOf(v);
        } else if (key == "inningsOuts") {
            l.innings = inningsOfOuts(countOf(v, MostInningsOuts));
        } else if (key == "last") {
            l.lastName = codesOf(v);
        } else if (key == "number") {
            l.number = codesOf(v);
        } else if (key == "pitching") {
            readCounts(v, l.pitching, MostInACell);
        } else {
            return false;
        }
        return true;
    });
    if (taken != 6) {
        throw NotQuick{}; // a member missing
    }
    return l;
}

void readLineScore(element value, JournalGame& j) {
    std::size_t row = 0;
    for (element innings : arrayOf(value)) {
        if (++row > GameState::LineRows) {
            throw NotQuick{};
        }
        std::vector<int>& runs = j.lineScore[row];
        for (element v : arrayOf(innings)) {
            runs.push_back(countOf(v, MostInACell));
        }
    }
    if (row != GameState::LineRows) {
        throw NotQuick{};
    }
}

JournalRecord recordOf(element line) {
    JournalRecord r;
    JournalGame& j = r.game.emplace();
    // The members every game line written since the team totals were kept holds; the team,
    // the encoding and inningsUnknown may be left out.
    constexpr int Held = 20;
    int held = 0;
    readMembers(line, [&](std::string_view key, element v) {
        if (key == "batterTotals") {
            readCounts(v, j.batterTotals, MostInACell);
        } else if (key == "date") {
            j.date = codesOf(v);
        } else if (key == "dayNight") {
            j.dayNight = countOf(v, MostInAField);
        } else if (key == "encoding") {
            if (textOf(v) != "UTF-8") {
                throw NotQuick{};
            }
            return true;
        } else if (key == "fromZero") {
            j.fromZero = truthOf(v);
        } else if (key == "gameInnings") {
            j.gameInnings = countOf(v, MostInAField);
        } else if (key == "gameResult") {
            j.gameResult = countOf(v, MostInAField);
        } else if (key == "gameWinningRbi") {
            j.gameWinningRbi = codesOf(v);
        } else if (key == "homeOrVisitor") {
            j.homeOrVisitor = countOf(v, MostInAField);
        } else if (key == "inningsUnknown") {
            j.inningsUnknown = truthOf(v);
            return true;
        } else if (key == "lineScore") {
            readLineScore(v, j);
        } else if (key == "lineTotals") {
            readCounts(v, j.lineTotals, MostInAField);
        } else if (key == "opponent") {
            j.opponent = codesOf(v);
        } else if (key == "pitcherTotals") {
            readCounts(v, j.pitcherTotals, MostInACell);
        } else if (key == "players") {
            for (element p : arrayOf(v)) {
                j.lines.push_back(playerOf(p));
            }
        } else if (key == "playingSurface") {
            j.playingSurface = countOf(v, MostInAField);
        } else if (key == "previousDigest") {
            r.previousDigest = codesOf(v);
        } else if (key == "scorers") {
            readTexts(v, j.scorers);
        } else if (key == "standardInnings") {
            j.standardInnings = countOf(v, MostInAField);
        } else if (key == "team") {
            r.team = codesOf(v);
            return true;
        } else if (key == "teamInningsOuts") {
            j.teamInnings = inningsOfOuts(countOf(v, MostInningsOuts));
        } else if (key == "totalsDigest") {
            r.totalsDigest = codesOf(v);
        } else if (key == "umpires") {
            readTexts(v, j.umpires);
        } else {
            return false; // another kind of line, or a member of none
        }
        ++held;
        return true;
    });
    if (held != Held) {
        throw NotQuick{};
    }
    j.teamTotalsKept = true;
    checkOneLineAPlayer(j.lines);
    checkTeamTotals(j);
    return r;
}

} // namespace

std::optional<JournalRecord> quickJournalRecord(std::string_view line) {
    if (line.size() > JournalLineLimits.bytes || !plainAscii(line)) {
        return std::nullopt;
    }
    // One reader kept for every line: it keeps its buffers from line to line.
    thread_local simdjson::dom::parser parser;
    try {
        element parsed;
        if (parser.parse(line.data(), line.size()).get(parsed) != simdjson::SUCCESS) {
            return std::nullopt;
        }
        return recordOf(parsed);
    } catch (const NotQuick&) {
        return std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt; // a rule broken: the general reader says which
    }
}

} // namespace il::domain

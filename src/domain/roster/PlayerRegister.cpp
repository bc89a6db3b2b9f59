/*
 * Ties each stint (season, team, names and number) to a person's id and moves the rows to and from
 * CSV. Inside, texts are unpadded and in code page 437; they are converted only where fromText
 * reads and text() writes. idOf answers from an index it builds when first needed and extends as
 * it adds rows. merge, split and renameSeason edit the rows directly and mark the index as not
 * made, and new code that changes rows_ must do the same.
 */
#include "domain/roster/PlayerRegister.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "data/Csv.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il::domain {

namespace {

const CsvRecord Header = {"id", "season", "team", "last", "first", "middle", "number"};

// Strips spaces only, at both ends. A text of nothing but spaces becomes empty, which also keeps
// the substr arithmetic away from npos.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos
               ? std::string()
               : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

[[noreturn]] void notARegister(int line, const std::string& why) {
    throw RuntimeError(err::BadFileName, std::string(PlayerRegister::FileName) + " line " +
                                             std::to_string(line) + ": " + why);
}

// One character that the code page lacks refuses the whole load, with the row's line in the
// message.
std::string codes(const std::string& utf8, int line) {
    cp437::Conversion c = cp437::fromUtf8(utf8);
    if (!c.ok()) {
        notARegister(line, c.problem);
    }
    return trimmed(c.codes);
}

} // namespace

PlayerRegister PlayerRegister::load(Files& files, std::string_view name) {
    if (!files.probe(name)) {
        return {};
    }
    return fromText(files.readWhole(name));
}

PlayerRegister PlayerRegister::fromText(std::string_view text) {
    PlayerRegister reg;
    std::vector<int> lines;
    std::vector<CsvRecord> records;
    try {
        records = parseCsv(text, &lines);
    } catch (const std::runtime_error& e) {
        notARegister(0, e.what());
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CsvRecord& r = records[i];
        // The header is optional, but is recognised only as the first row and only when it matches
        // exactly. A header spelled differently, such as "ID", goes on as data and is refused for
        // its id.
        if (i == 0 && r == Header) {
            continue;
        }
        if (r.size() != Header.size()) {
            notARegister(lines[i], "a row holds " + std::to_string(Header.size()) + " fields");
        }
        RegisterRow row;
        // from_chars skips no blanks and stops at the first character that is no digit, hence the
        // test on `end`: "12x" and " 12" are refused. "0" and "-3" do parse, and fall to the test
        // against 1.
        auto [end, error] = std::from_chars(r[0].data(), r[0].data() + r[0].size(), row.id);
        if (error != std::errc() || end != r[0].data() + r[0].size() || row.id < 1) {
            notARegister(lines[i], "the id '" + r[0] + "' is not a whole number above 0");
        }
        row.season = codes(r[1], lines[i]);
        row.team = codes(r[2], lines[i]);
        row.last = codes(r[3], lines[i]);
        row.first = codes(r[4], lines[i]);
        row.middle = codes(r[5], lines[i]);
        row.number = codes(r[6], lines[i]);
        reg.rows_.push_back(std::move(row));
    }
    return reg;
}

std::string PlayerRegister::text() const {
    std::string out = csvLine(Header);
    for (const RegisterRow& r : rows_) {
        out += csvLine({std::to_string(r.id), cp437::toUtf8(r.season), cp437::toUtf8(r.team),
                        cp437::toUtf8(r.last), cp437::toUtf8(r.first), cp437::toUtf8(r.middle),
                        cp437::toUtf8(r.number)});
    }
    return out;
}

namespace {

// Texts told apart whatever they hold: each with its length before it.
void appendKeyPart(std::string& key, const std::string& part) {
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

std::string namesKey(const RegisterRow& r) {
    std::string key;
    appendKeyPart(key, r.last);
    appendKeyPart(key, r.first);
    appendKeyPart(key, r.middle);
    return key;
}

std::string namesOnTeamKey(const RegisterRow& r) {
    std::string key = namesKey(r);
    appendKeyPart(key, r.team);
    return key;
}

// The number is part of the key, so a player who changes number within a season gets a second row,
// while his names still lead idOf to the same id.
std::string stintKey(const RegisterRow& r) {
    std::string key = namesOnTeamKey(r);
    appendKeyPart(key, r.season);
    appendKeyPart(key, r.number);
    return key;
}

void keepLowest(std::map<std::string, int>& lowest, std::string key, int id) {
    auto [at, added] = lowest.try_emplace(std::move(key), id);
    if (!added && id < at->second) {
        at->second = id;
    }
}

} // namespace

void PlayerRegister::Index::add(const RegisterRow& row) {
    highest = std::max(highest, row.id);
    stints.try_emplace(stintKey(row), row.id); // the first row of a stint answers for it
    keepLowest(lowestOfNames, namesKey(row), row.id);
    keepLowest(lowestOfNamesOnTeam, namesOnTeamKey(row), row.id);
}

int PlayerRegister::idOf(std::string_view season, std::string_view team, std::string_view last,
                         std::string_view first, std::string_view middle, std::string_view number) {
    // Trimmed just as the loaded rows are, or padded names from a team file would never match
    // them. The id stays 0 until one is chosen below.
    RegisterRow stint{0,
                      trimmed(season),
                      trimmed(team),
                      trimmed(last),
                      trimmed(first),
                      trimmed(middle),
                      trimmed(number)};
    if (!index_.made) {
        index_ = Index{};
        index_.made = true;
        for (const RegisterRow& r : rows_) {
            index_.add(r);
        }
    }
    if (auto known = index_.stints.find(stintKey(stint)); known != index_.stints.end()) {
        return known->second;
    }
    // From narrow to wide: if the names stand under id 4 on this team and id 2 on another, a new
    // season here gets 4, and a stint on a third team gets 2.
    if (auto same = index_.lowestOfNamesOnTeam.find(namesOnTeamKey(stint));
        same != index_.lowestOfNamesOnTeam.end()) {
        stint.id = same->second;
    } else if (auto named = index_.lowestOfNames.find(namesKey(stint));
               named != index_.lowestOfNames.end()) {
        stint.id = named->second;
    } else {
        // An empty register has highest 0, so its first person gets id 1.
        stint.id = index_.highest + 1;
    }
    // Row and index grow together, so asking again for the same stint finds it and adds nothing.
    rows_.push_back(stint);
    index_.add(stint);
    return stint.id;
}

bool PlayerRegister::merge(int keep, int other) {
    auto has = [&](int id) {
        return std::any_of(rows_.begin(), rows_.end(),
                           [id](const RegisterRow& r) { return r.id == id; });
    };
    // Both ids are checked before the first row is touched, so a refusal leaves rows and index as
    // they were.
    if (keep == other || !has(keep) || !has(other)) {
        return false;
    }
    for (RegisterRow& r : rows_) {
        if (r.id == other) {
            r.id = keep;
        }
    }
    index_.made = false;
    return true;
}

int PlayerRegister::split(int id, std::string_view season, std::string_view team) {
    const std::string s = trimmed(season);
    const std::string t = trimmed(team);
    int highest = 0;
    int taken = 0;
    int kept = 0;
    for (const RegisterRow& r : rows_) {
        highest = std::max(highest, r.id);
        if (r.id == id) {
            // The conditional picks which counter to raise: of three rows with this id, one in
            // that season and team gives taken 1 and kept 2.
            ++(r.season == s && r.team == t ? taken : kept);
        }
    }
    // With nothing kept, a split would merely renumber the person; an unknown id leaves both
    // counters at 0 and ends here too.
    if (taken == 0 || kept == 0) {
        return 0;
    }
    for (RegisterRow& r : rows_) {
        if (r.id == id && r.season == s && r.team == t) {
            r.id = highest + 1;
        }
    }
    index_.made = false;
    return highest + 1;
}

// Unlike idOf and split, this compares and stores the names as passed, so the caller gives them
// unpadded.
void PlayerRegister::renameSeason(std::string_view from, std::string_view to) {
    for (RegisterRow& r : rows_) {
        if (r.season == from) {
            r.season = std::string(to);
        }
    }
    index_.made = false;
}

} // namespace il::domain

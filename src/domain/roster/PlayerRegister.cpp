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
        if (i == 0 && r == Header) {
            continue;
        }
        if (r.size() != Header.size()) {
            notARegister(lines[i], "a row holds " + std::to_string(Header.size()) + " fields");
        }
        RegisterRow row;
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

int PlayerRegister::idOf(std::string_view season, std::string_view team, std::string_view last,
                         std::string_view first, std::string_view middle, std::string_view number) {
    RegisterRow stint{0,
                      trimmed(season),
                      trimmed(team),
                      trimmed(last),
                      trimmed(first),
                      trimmed(middle),
                      trimmed(number)};
    int sameNames = 0;
    int sameNamesAndTeam = 0;
    int highest = 0;
    for (const RegisterRow& r : rows_) {
        highest = std::max(highest, r.id);
        stint.id = r.id;
        if (r == stint) {
            return r.id;
        }
        if (r.last == stint.last && r.first == stint.first && r.middle == stint.middle) {
            if (sameNames == 0 || r.id < sameNames) {
                sameNames = r.id;
            }
            if (r.team == stint.team && (sameNamesAndTeam == 0 || r.id < sameNamesAndTeam)) {
                sameNamesAndTeam = r.id;
            }
        }
    }
    stint.id = sameNamesAndTeam != 0 ? sameNamesAndTeam : sameNames != 0 ? sameNames : highest + 1;
    rows_.push_back(stint);
    return stint.id;
}

bool PlayerRegister::merge(int keep, int other) {
    auto has = [&](int id) {
        return std::any_of(rows_.begin(), rows_.end(),
                           [id](const RegisterRow& r) { return r.id == id; });
    };
    if (keep == other || !has(keep) || !has(other)) {
        return false;
    }
    for (RegisterRow& r : rows_) {
        if (r.id == other) {
            r.id = keep;
        }
    }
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
            ++(r.season == s && r.team == t ? taken : kept);
        }
    }
    if (taken == 0 || kept == 0) {
        return 0;
    }
    for (RegisterRow& r : rows_) {
        if (r.id == id && r.season == s && r.team == t) {
            r.id = highest + 1;
        }
    }
    return highest + 1;
}

void PlayerRegister::renameSeason(std::string_view from, std::string_view to) {
    for (RegisterRow& r : rows_) {
        if (r.season == from) {
            r.season = std::string(to);
        }
    }
}

} // namespace il::domain

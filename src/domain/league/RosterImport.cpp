#include "domain/league/RosterImport.h"

#include "data/TeamFileChange.h"
#include "domain/season/PendingChanges.h"
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "data/Csv.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileChange.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "data/TeamRecords.h"
#include "domain/roster/PlayerFieldRules.h"
#include "domain/roster/PlayerFields.h"
#include "domain/roster/Roster.h"
#include "domain/season/PendingChanges.h"
#include "services/Ascii.h"
#include "services/CodePage437.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/NumberReading.h"
#include "services/Utf8.h"

namespace il::domain {

namespace {

std::string trimmed(std::string_view s) {
    std::size_t start = s.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        return {};
    }
    std::size_t end = s.find_last_not_of(" \t");
    return std::string(s.substr(start, end - start + 1));
}

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return isAsciiDigit(c); });
}

struct Columns {
    std::map<std::string, std::size_t> at;
    std::string get(const CsvRecord& r, const std::string& name) const {
        auto it = at.find(name);
        return it == at.end() || it->second >= r.size() ? std::string() : trimmed(r[it->second]);
    }
    bool has(const std::string& name) const { return at.count(name) != 0; }
};

// A field of the file as a reason quotes it, bytes that are not UTF-8 shown as U+FFFD.
std::string quoted(std::string_view field) {
    // Appended, not `"\"" + ...`: GCC 12 warns falsely (-Wrestrict) on a literal put before
    // a temporary string.
    std::string text = "\"";
    return text.append(replacingBadUtf8(field)).append("\"");
}

// A name of the file (UTF-8) in the team file's characters, or why it cannot be one, added to
// `why`: bytes that are not UTF-8, a character the character set has not got, a control code.
std::optional<std::string> nameCodes(const std::string& utf8, const char* which,
                                     std::vector<std::string>& why) {
    cp437::Conversion c = cp437::fromUtf8(utf8);
    if (!c.ok()) {
        why.push_back(std::string(which) + " name " + quoted(utf8) +
                      " cannot be kept: " + c.problem);
        return std::nullopt;
    }
    if (!std::all_of(c.codes.begin(), c.codes.end(),
                     [](char code) { return isNameCharacter(static_cast<std::uint8_t>(code)); })) {
        why.push_back(std::string(which) + " name holds a control code");
        return std::nullopt;
    }
    return std::move(c.codes);
}

// What a file that is not UTF-8 seems to be written in, with what to do, as a reason; empty
// for UTF-8, and for a file of UTF-8 that holds a stray byte. Spreadsheets save CSV in the system's
// 8-bit code page unless told otherwise.
std::string encodingHint(std::string_view csv) {
    if (csv.substr(0, 2) == "\xFF\xFE" || csv.substr(0, 2) == "\xFE\xFF" ||
        csv.find('\0') != std::string_view::npos) {
        return "the file is in UTF-16, not UTF-8: save it as CSV in UTF-8, or convert it with "
               "'iconv -f UTF-16 -t UTF-8'";
    }
    int westernLetters = 0; // the accented letters of Latin-1, at C0 to FF
    int dosLetters = 0;     // those of the DOS code pages 437 and 850, at 80 to A5
    bool utf8 = false;      // a character of UTF-8 beyond ASCII is there
    bool foreign = false;   // a byte that is not UTF-8 is
    for (std::size_t at = 0; at < csv.size();) {
        const auto byte = static_cast<unsigned char>(csv[at]);
        if (byte < 0x80) {
            ++at;
        } else if (nextUtf8(csv, at)) {
            utf8 = true;
        } else {
            foreign = true;
            westernLetters += byte >= 0xC0 ? 1 : 0;
            dosLetters += byte <= 0xA5 ? 1 : 0;
            ++at;
        }
    }
    // A file of UTF-8 with a stray byte was edited by hand: its lines say where.
    if (utf8 || !foreign) {
        return {};
    }
    if (westernLetters >= dosLetters) {
        return "the file is not UTF-8 but, by its letters, Latin-1 (ISO 8859-1 or Windows-1252): "
               "save it as CSV in UTF-8, or convert it with 'iconv -f WINDOWS-1252 -t UTF-8'";
    }
    return "the file is not UTF-8 but, by its letters, in a DOS code page (437 or 850): save it "
           "as CSV in UTF-8, or convert it with 'iconv -f CP850 -t UTF-8'";
}

// The separator that the header row's fields hold when the columns wanted are found only by
// splitting them at it (a spreadsheet set to a language with a decimal comma separates the
// fields of its CSV with semicolons); none when that does not find them either.
std::optional<std::string> separatorFound(const CsvRecord& header) {
    const std::pair<char, const char*> separators[] = {{';', "semicolons"}, {'\t', "tabs"}};
    for (const auto& [separator, name] : separators) {
        std::set<std::string> names;
        for (const std::string& field : header) {
            std::size_t at = 0;
            for (;;) {
                const std::size_t end = std::min(field.find(separator, at), field.size());
                names.insert(toLowerAscii(trimmed(std::string_view(field).substr(at, end - at))));
                if (end == field.size()) {
                    break;
                }
                at = end + 1;
            }
        }
        if (names.count("last") && names.count("first") && names.count("number") &&
            names.count("position")) {
            return name;
        }
    }
    return std::nullopt;
}

PlayerFields newPlayerFields() {
    PlayerFields f;
    // assign(count, char): GCC 12 warns falsely about a literal assigned into an array member.
    f[field::Save].assign(1, 'N');
    f[field::Menu].assign(1, 'N');
    f[field::Bats].assign(1, 'R');
    f[field::Throws].assign(1, 'R');
    f[field::EraInnings].assign(1, '9');
    return f;
}

// The header row's columns by their names in lower case, the first of a name counting; empty,
// with the reasons in `problems`, when the file is not a roster.
std::optional<Columns> readColumns(std::string_view csv, std::vector<CsvRecord>& records,
                                   std::vector<int>& lines, std::vector<ImportProblem>& problems) {
    if (csv.size() > MaxImportBytes) {
        problems.push_back({0, "the file is longer than " + std::to_string(MaxImportBytes >> 20) +
                                   " MB: it is not a roster"});
        return std::nullopt;
    }
    try {
        records = parseCsv(csv, &lines);
    } catch (const std::runtime_error& e) {
        problems.push_back({0, e.what()});
        return std::nullopt;
    }
    if (records.empty()) {
        problems.push_back({0, "the file has no header row"});
        return std::nullopt;
    }
    Columns columns;
    for (std::size_t i = 0; i < records[0].size(); ++i) {
        const std::string name = toLowerAscii(trimmed(records[0][i]));
        if (!columns.has(name)) {
            columns.at[name] = i;
        }
    }
    for (const char* required : {"last", "first", "number", "position"}) {
        if (!columns.has(required)) {
            problems.push_back(
                {lines[0], std::string("the header row has no \"") + required + "\" column"});
        }
    }
    if (!problems.empty()) {
        if (std::optional<std::string> separator = separatorFound(records[0])) {
            problems = {{lines[0], "the header row's columns are separated by " + *separator +
                                       ", not commas: save the file as CSV with the comma as "
                                       "the field separator"}};
        }
        return std::nullopt;
    }
    return columns;
}

// The numbers the roster's players wear, each with the last name of its wearer.
std::map<int, std::string> numbersInUseOn(const Roster& roster) {
    std::map<int, std::string> numbersInUse;
    for (int p = 1; p <= roster.count(); ++p) {
        const RosterEntry& e = roster.at(p);
        if (allDigits(trimmed(e.Number))) {
            numbersInUse[readCount(e.Number)] = cp437::toUtf8(trimmed(e.LastName));
        }
    }
    return numbersInUse;
}

// One row of the file as it stands, before any of its fields is checked.
struct RosterRow {
    std::string last, first, middle, number, position, bats, throws;
};

RosterRow rowOf(const Columns& columns, const CsvRecord& rec) {
    return {columns.get(rec, "last"),
            columns.get(rec, "first"),
            columns.get(rec, "middle"),
            columns.get(rec, "number"),
            columns.get(rec, "position"),
            toUpperAscii(columns.get(rec, "bats")),
            toUpperAscii(columns.get(rec, "throws"))};
}

// The new player of one row, or why the row cannot be one (each reason added to `why`).
// `playersBefore` is how many players the roster has with the rows taken so far.
std::optional<PlayerFields> playerOfRow(const RosterRow& row,
                                        const std::map<int, std::string>& numbersInUse,
                                        int playersBefore, std::vector<std::string>& why) {
    // The names in the team file's characters; their widths are counted in those.
    std::optional<std::string> lastName = nameCodes(row.last, "last", why);
    std::optional<std::string> firstName = nameCodes(row.first, "first", why);
    std::optional<std::string> middleName = nameCodes(row.middle, "middle", why);
    auto longer = [](const std::optional<std::string>& name, int width) {
        return name && static_cast<int>(name->size()) > width;
    };
    if (row.last.empty()) {
        why.push_back("no last name");
    } else if (longer(lastName, LastNameWidth)) {
        why.push_back("last name longer than " + std::to_string(LastNameWidth) + " characters");
    } else if (lastName && endsRoster(*lastName)) {
        why.push_back("a last name of \"zzzz\" would end the roster");
    }
    if (longer(firstName, FirstNameWidth)) {
        why.push_back("first name longer than " + std::to_string(FirstNameWidth) + " characters");
    }
    if (longer(middleName, MiddleNameWidth)) {
        why.push_back("middle name longer than " + std::to_string(MiddleNameWidth) + " characters");
    }
    const std::string& number = row.number;
    if (!allDigits(number) || number.size() > 2 || !isPlayerNumber(readCount(number))) {
        why.push_back("number " + quoted(number) + " is not 0 to 98");
    } else if (auto it = numbersInUse.find(readCount(number)); it != numbersInUse.end()) {
        why.push_back("number " + number + " is already " + it->second + "'s");
    }
    if (!isPositionCode(row.position)) {
        why.push_back("position " + quoted(row.position) + " is not a code 0 to 9");
    }
    if (!row.bats.empty() && !isChoice(BatsChoices, row.bats)) {
        why.push_back("bats " + quoted(row.bats) + " is not L, R or S");
    }
    if (!row.throws.empty() && !isChoice(ThrowsChoices, row.throws)) {
        why.push_back("throws " + quoted(row.throws) + " is not L or R");
    }
    if (playersBefore >= Roster::Capacity) {
        why.push_back("the roster is full (80 players)");
    }
    if (!why.empty()) {
        return std::nullopt;
    }
    PlayerFields f = newPlayerFields();
    f[field::Last] = *lastName;
    f[field::First] = *firstName;
    f[field::Middle] = *middleName;
    f[field::Number] = std::to_string(readCount(number));
    f[field::Position] = row.position;
    if (!row.bats.empty()) {
        f[field::Bats] = row.bats;
    }
    if (!row.throws.empty()) {
        f[field::Throws] = row.throws;
    }
    return f;
}

std::string joinedReasons(const std::vector<std::string>& why) {
    std::string reason = why[0];
    for (std::size_t i = 1; i < why.size(); ++i) {
        reason += "; " + why[i];
    }
    return reason;
}

std::vector<ImportProblem> importLines(TeamFileImage& image, std::string_view csv, int* added) {
    std::vector<ImportProblem> problems;
    std::vector<int> lines;
    std::vector<CsvRecord> records;
    const std::optional<Columns> columns = readColumns(csv, records, lines, problems);
    if (!columns) {
        return problems;
    }

    Roster roster;
    roster.load(image.roster());
    std::map<int, std::string> numbersInUse = numbersInUseOn(roster); // number -> who has it
    std::vector<PlayerFields> players;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const RosterRow row = rowOf(*columns, records[r]);
        std::vector<std::string> why;
        std::optional<PlayerFields> player =
            playerOfRow(row, numbersInUse, roster.count() + static_cast<int>(players.size()), why);
        if (!player) {
            problems.push_back({lines[r], joinedReasons(why)});
            continue;
        }
        numbersInUse[readCount(row.number)] = row.last;
        players.push_back(std::move(*player));
    }
    if (!problems.empty()) {
        return problems;
    }

    int block = roster.highestBlock();
    for (const PlayerFields& f : players) {
        block += PlayerBlock::Records;
        image.setBlock(block, blockOf(f));
        roster.append(normalisedEntry(rosterEntryOf(f, block)));
    }
    roster.sort();
    roster.writeTo(image);
    if (added) {
        *added = static_cast<int>(players.size());
    }
    return problems;
}

} // namespace

std::vector<ImportProblem> importRoster(TeamFileImage& image, std::string_view csv, int* added) {
    std::vector<ImportProblem> problems = importLines(image, csv, added);
    if (!problems.empty() && csv.size() <= MaxImportBytes) {
        // The lines refused for bytes that are not UTF-8 follow the file's encoding, first.
        if (std::string hint = encodingHint(csv); !hint.empty()) {
            problems.insert(problems.begin(), {0, hint});
        }
    }
    return problems;
}

LeagueImport importIntoLeague(Files& files, const std::string& listName, const std::string& team,
                              bool newTeam, std::string_view csv) {
    const std::string fileName = teamFileName("", "", team);
    // No other copy writes the list or the team file from these reads to the last write.
    auto held = files.lock(fileName);
    finishPendingChange(files, fileName);
    LeagueTeamList list = LeagueTeamList::load(files, listName);
    if (newTeam) {
        list.add(team); // a name the list cannot hold, or a full list, is refused here
        if (files.probe(fileName)) {
            throw RuntimeError(err::PermissionDenied,
                               "a file " + fileName + " is there already and is not written over");
        }
    }
    TeamFileImage image =
        newTeam ? TeamFileImage::formatted(fileName) : TeamFileImage::load(files, fileName);
    LeagueImport result;
    result.problems = importRoster(image, csv, &result.added);
    if (!result.problems.empty()) {
        return result;
    }
    if (!newTeam) {
        image.save(files);
        return result;
    }
    // A new team's file and its place in the list go in as one recoverable change: the team
    // file's rename is its commit point, and the list follows it (a copy killed between the
    // two has the next start add the name).
    TeamFileChange change(files, TeamFiles(fileName), "new team");
    change.put(fileName, image.bytes());
    change.joinLeague(listName, team);
    result.afterCommit = change.commit();
    return result;
}

} // namespace il::domain

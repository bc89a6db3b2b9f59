/*
 * Judges the layout of a team file from counts and record bytes handed in, opening no file itself.
 * The problem functions return the words of what is wrong, or nothing, and the caller decides
 * whether to pass them to refuse(), which throws. walkRoster() comes first: its result goes to
 * rosterEndProblem(), and the block starts of its entries can then be tested against the file's
 * length and, through BlockOverlaps, against each other.
 */
#include "data/TeamFileChecks.h"

#include "services/Errors.h"

namespace il::teamfile {

void refuse(const std::string& file, const std::string& why) {
    throw RuntimeError(err::BadRecordNumber, "invalid team file " + file + ": " + why);
}

// An empty file passes, as 0 divides evenly; rosterRecordsProblem() is the check that stops it.
std::optional<std::string> lengthProblem(std::size_t bytes) {
    if (bytes % TeamRecordLength == 0) {
        return std::nullopt;
    }
    return "length " + std::to_string(bytes) + " is not a whole number of " +
           std::to_string(TeamRecordLength) + "-byte records";
}

std::optional<std::string> rosterRecordsProblem(int recordCount) {
    if (recordCount >= RosterRecords) {
        return std::nullopt;
    }
    return "shorter than its " + std::to_string(RosterRecords) + " roster records";
}

RosterWalk walkRoster(int recordCount, const std::function<std::string(int)>& record) {
    RosterWalk walk;
    // Keeps record(n) from being asked for a record past the end of a short file.
    int last = std::min(RosterRecords, recordCount);
    for (int n = 1; n <= last; ++n) {
        RosterEntry entry = decode<RosterEntry>(record(n));
        if (entry.isEndMarker()) {
            walk.ended = true;
            return walk;
        }
        walk.players.push_back(std::move(entry));
    }
    return walk;
}

std::optional<std::string> rosterEndProblem(const RosterWalk& walk) {
    if (walk.ended) {
        return std::nullopt;
    }
    return "no end of roster in records 1 to " + std::to_string(RosterRecords);
}

std::optional<std::string> blockRecordsProblem(int first, int count, int recordCount,
                                               bool reading) {
    if (first < FirstBlockRecord) {
        return "player block at record " + std::to_string(first) + ", below record " +
               std::to_string(FirstBlockRecord);
    }
    if (reading && first + count - 1 > recordCount) {
        return "player block at record " + std::to_string(first) + " lies past the end of the file";
    }
    return std::nullopt;
}

std::optional<std::string> rosterBlockProblem(int start, int recordCount) {
    if (start >= FirstBlockRecord && start + PlayerBlock::Records - 1 <= recordCount) {
        return std::nullopt;
    }
    return "block " + std::to_string(start) + " lies outside records " +
           std::to_string(FirstBlockRecord) + " to " + std::to_string(recordCount);
}

std::optional<std::string> BlockOverlaps::take(int start, int slot) {
    int lastRecord = start + PlayerBlock::Records - 1;
    // Taken blocks have one length and share no record, so only the nearest on each side can
    // clash. With 82 and 92 taken, 88 runs to 92 and meets the next one; 85 lies within 82 to 86
    // and meets the one before. A repeated start is caught here too.
    auto next = starts_.lower_bound(start);
    if (next != starts_.end() && next->first <= lastRecord) {
        return "block " + std::to_string(start) + " overlaps the block of roster record " +
               std::to_string(next->second);
    }
    if (next != starts_.begin() && std::prev(next)->first + PlayerBlock::Records - 1 >= start) {
        return "block " + std::to_string(start) + " overlaps the block of roster record " +
               std::to_string(std::prev(next)->second);
    }
    // Only a block without overlap is kept, so a refused one cannot cause later refusals.
    starts_.emplace(start, slot);
    return std::nullopt;
}

bool readsAsNumber(std::string_view field) {
    std::string text;
    for (char c : field) {
        if (c != ' ') {
            text += c;
        }
    }
    // With the blanks gone, an empty field falls through to true, while "1.2.3" fails at its
    // second point.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !point) {
            point = true;
        } else if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

} // namespace il::teamfile

/*
 * Compares two team files given as bytes and words the result as one text per changed player. Each
 * file is read into players, a roster entry with its block; players are paired first by identity
 * and then, for those left over, by block start, and playerChanges compares each pair. The pairing
 * decides the wording: a pair gives field changes, a player without a partner gives a line saying
 * he left or joined.
 */
#include "domain/season/TeamFileDifferences.h"

#include <array>
#include <cstddef>
#include <map>
#include <tuple>

#include "data/TeamFileImage.h"
#include "data/TeamRecords.h"
#include "domain/game/FieldText.h"
#include "services/NumberReading.h"

namespace il::domain {

namespace {

struct Player {
    RosterEntry entry;
    PlayerBlock block;
};

using Identity = std::tuple<std::string, std::string, int>;

// The number is compared as the count it reads as, so two texts that read as the same number give
// one key.
Identity identityOf(const RosterEntry& e) {
    return {fitLeft(e.LastName, 17), fitLeft(e.FirstName, 12), readCount(e.Number)};
}

std::string shown(const RosterEntry& e) {
    std::string name = unpadded(e.LastName);
    const std::string first = unpadded(e.FirstName);
    if (!first.empty()) {
        name += " " + first;
    }
    return name + " #" + std::to_string(readCount(e.Number));
}

std::vector<Player> playersOf(std::string_view bytes, std::string_view fileName) {
    const TeamFileImage image = TeamFileImage::fromBytes(std::string(fileName), std::string(bytes));
    const std::vector<RosterEntry> roster = image.roster();
    const std::vector<int> blocks = image.rosterBlocks();
    std::vector<Player> players;
    // Entry and block belong together by index; the shorter list ends the loop, so an entry
    // without a block, or a block without an entry, is left out of the comparison.
    for (std::size_t i = 0; i < roster.size() && i < blocks.size(); ++i) {
        players.push_back({roster[i], image.block(blocks[i])});
    }
    return players;
}

// "Field a -> b" for each field of the record kind whose text differs, fields `first` to
// `last` (both counted from 0; all of them by default).
template <typename Record, std::size_t N>
void compare(const Record& a, const Record& b, const std::array<std::string_view, N>& names,
             const std::string& kind, std::vector<std::string>& changes, std::size_t first = 0,
             std::size_t last = N - 1) {
    // `names` must follow the order of Record::Fields, as one index picks both the label and the
    // member. Padding is taken off first, so texts that differ in padding alone give no change.
    for (std::size_t f = first; f <= last; ++f) {
        const std::string x = unpadded(a.*Record::Fields[f].member);
        const std::string y = unpadded(b.*Record::Fields[f].member);
        if (x != y) {
            changes.push_back(kind + std::string(names[f]) + " " + (x.empty() ? "(blank)" : x) +
                              " -> " + (y.empty() ? "(blank)" : y));
        }
    }
}

// The roster entry's fields; only its season copies AvgText and RbiText are its own, the
// rest are the player's identity, his block's place and copies of his header.
constexpr std::array<std::string_view, 8> RosterEntryFieldNames = {
    "LastName",   "FirstName", "MiddleName", "Number",
    "BlockStart", "AvgText",   "RbiText",    "PositionCode"};
// Indexes into RosterEntryFieldNames, passed as the first and last field to compare, so they must
// move with that list and stay in this order.
constexpr std::size_t RosterAvgText = 5;
constexpr std::size_t RosterRbiText = 6;
// The player form's SaveAnswer and MenuAnswer come first in the header: its bookkeeping.
constexpr std::size_t HeaderNumber = 2;

std::vector<std::string> playerChanges(const Player& a, const Player& b) {
    std::vector<std::string> changes;
    compare(a.block.header, b.block.header, PlayerHeaderFieldNames, "", changes, HeaderNumber);
    compare(a.block.batting, b.block.batting, BattingLineFieldNames, "", changes);
    compare(a.block.vsRight, b.block.vsRight, BattingLineFieldNames, "vs right ", changes);
    compare(a.block.vsLeft, b.block.vsLeft, BattingLineFieldNames, "vs left ", changes);
    compare(a.block.pitching, b.block.pitching, PitchingTotalsFieldNames, "pitching ", changes);
    compare(a.entry, b.entry, RosterEntryFieldNames, "roster ", changes, RosterAvgText,
            RosterRbiText);
    return changes;
}

} // namespace

std::vector<std::string> teamFileDifferences(std::string_view from, std::string_view to,
                                             std::string_view fileName) {
    const std::vector<Player> before = playersOf(from, fileName);
    const std::vector<Player> after = playersOf(to, fileName);
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::vector<std::size_t> partner(before.size(), None); // in `after`
    std::vector<bool> paired(after.size(), false);
    // By name and number, each identity's players taken in order.
    std::map<Identity, std::vector<std::size_t>> waiting;
    // Filled from the end so that back() gives the earliest player: namesakes at 2 and 5 are
    // stored as 5, 2, and the first of them in `before` takes 2.
    for (std::size_t i = after.size(); i-- > 0;) {
        waiting[identityOf(after[i].entry)].push_back(i);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        std::vector<std::size_t>& same = waiting[identityOf(before[i].entry)];
        if (!same.empty()) {
            partner[i] = same.back();
            paired[same.back()] = true;
            same.pop_back();
        }
    }
    // A player renamed or renumbered keeps his block: the rest are paired by it.
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Runs only after the whole pass by identity, so a shared block start can't claim a player
        // whose own name is still to be matched. The test on partner[i] skips players already
        // paired and ends the search at the first match.
        for (std::size_t k = 0; partner[i] == None && k < after.size(); ++k) {
            if (!paired[k] && after[k].entry.blockStart() == before[i].entry.blockStart()) {
                partner[i] = k;
                paired[k] = true;
            }
        }
    }
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (partner[i] == None) {
            lines.push_back(shown(before[i].entry) + ": taken off the roster");
            continue;
        }
        const std::vector<std::string> changes = playerChanges(before[i], after[partner[i]]);
        if (changes.empty()) {
            continue;
        }
        // The line is headed by the old name and number, even when the pairing by block found the
        // player renamed.
        std::string line = shown(before[i].entry) + ": ";
        for (std::size_t c = 0; c < changes.size(); ++c) {
            line += (c == 0 ? "" : ", ") + changes[c];
        }
        lines.push_back(line);
    }
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (!paired[k]) {
            lines.push_back(shown(after[k].entry) + ": put on the roster");
        }
    }
    return lines;
}

} // namespace il::domain

/*
 * Keeps a whole team file in memory as one string of fixed-length records numbered from 1, and
 * reads and changes them there. An image starts from the bytes on the disk (load) or from blank
 * formatted records (formatted), and nothing it changes reaches the disk until save. Roster
 * records and player blocks have separate setters with their own range checks, and both write
 * through putRecord. The static roster walks work on bare bytes, so they also serve a caller that
 * holds no image.
 */
#include "data/TeamFileImage.h"

#include <algorithm>

#include "data/TeamFile.h"
#include "data/TeamFileChecks.h"
#include "services/Errors.h"
#include "services/Files.h"
#include "services/NumberReading.h"

namespace il {

namespace {

constexpr auto RecordLength = static_cast<std::size_t>(TeamRecordLength);

// Rounds down: a cut-off record at the end is not counted.
int recordsIn(std::string_view bytes) {
    return static_cast<int>(bytes.size() / RecordLength);
}

// Record `number` of `bytes`, none outside them.
std::string_view recordIn(std::string_view bytes, int number) {
    auto offset = static_cast<std::size_t>(number - 1) * RecordLength;
    // The number is tested first because for 0 the unsigned offset wraps round to a huge value.
    // Record 82 starts at byte 81 * RecordLength.
    if (number < 1 || offset >= bytes.size()) {
        return {};
    }
    return bytes.substr(offset, RecordLength);
}

} // namespace

TeamFileImage TeamFileImage::load(Files& files, std::string_view name) {
    TeamFileImage image(std::string(name), files.readWhole(name, MaxFileBytes));
    image.onDisk_ = image.bytes_;
    // The record count is checked before the roster is walked, so that a file too short is refused
    // for its length and not for a missing end marker.
    if (auto problem = teamfile::rosterRecordsProblem(image.recordCount())) {
        teamfile::refuse(image.name_, *problem);
    }
    image.roster(); // refuses a roster without its end
    return image;
}

// Makes 81 roster records and 80 blocks of five, 481 records in all. onDisk_ is not set here,
// which is how save tells a new file from a loaded one.
TeamFileImage TeamFileImage::formatted(std::string_view name) {
    std::string bytes;
    for (int n = 1; n <= teamfile::FormattedRecords; ++n) {
        bytes += TeamFile::formattedRecord(n);
    }
    return TeamFileImage(std::string(name), std::move(bytes));
}

int TeamFileImage::recordCount() const {
    return recordsIn(bytes_);
}

// The view points into bytes_, so it must not be kept across a change that may grow the file;
// record() gives a copy instead.
std::string_view TeamFileImage::rawRecord(int number) const {
    return recordIn(bytes_, number);
}

void TeamFileImage::putRecord(int number, std::string_view bytes) {
    if (number < 1) {
        throw RuntimeError(err::BadRecordNumber, "bad record number " + std::to_string(number));
    }
    auto offset = static_cast<std::size_t>(number - 1) * RecordLength;
    // Writing record 485 of a 481-record file grows it to 485 records, with 482 to 484 blank.
    if (bytes_.size() < offset + RecordLength) {
        bytes_.resize(offset + RecordLength, ' '); // the records between come out blank
    }
    // Short bytes are filled up with blanks and long ones cut, so the replacement is exactly one
    // record long and no later record shifts.
    std::string record(RecordLength, ' ');
    record.replace(0, std::min(bytes.size(), RecordLength), bytes.substr(0, RecordLength));
    bytes_.replace(offset, RecordLength, record);
}

std::vector<int> TeamFileImage::rosterBlocks() const {
    return rosterBlocksOf(name_, bytes_);
}

// Returns the block starts in roster order, slot n at element n - 1: an end marker in record 26
// gives 25 of them.
std::vector<int> TeamFileImage::rosterBlocksOf(std::string_view name, std::string_view bytes) {
    const int records = recordsIn(bytes);
    if (auto problem = teamfile::rosterRecordsProblem(records)) {
        teamfile::refuse(std::string(name), *problem);
    }
    // Each entry's end mark and block start read where they stand, not the entry decoded
    // whole: the season update walks the roster for every game. What roster() refuses first (a
    // roster without its end) is refused first here too.
    const auto& lastName = RosterEntry::Fields[fieldIndex(&RosterEntry::LastName)];
    const auto& blockStart = RosterEntry::Fields[fieldIndex(&RosterEntry::BlockStart)];
    std::vector<int> blocks;
    // Only the walk's end flag is used here; its player list stays empty.
    teamfile::RosterWalk walk;
    for (int n = 1; n <= std::min(teamfile::RosterRecords, records) && !walk.ended; ++n) {
        const std::string_view entry = recordIn(bytes, n);
        walk.ended =
            entry.substr(static_cast<std::size_t>(lastName.offset),
                         static_cast<std::size_t>(lastName.width)) == RosterEntry::EndMarker;
        if (!walk.ended) {
            blocks.push_back(readCount(entry.substr(static_cast<std::size_t>(blockStart.offset),
                                                    static_cast<std::size_t>(blockStart.width))));
        }
    }
    if (auto problem = teamfile::rosterEndProblem(walk)) {
        teamfile::refuse(std::string(name), *problem);
    }
    // Runs only once the end marker is found.
    for (std::size_t slot = 0; slot < blocks.size(); ++slot) {
        if (auto problem = teamfile::rosterBlockProblem(blocks[slot], records)) {
            teamfile::refuse(std::string(name),
                             "roster slot " + std::to_string(slot + 1) + ": " + *problem);
        }
    }
    return blocks;
}

std::vector<RosterEntry> TeamFileImage::roster() const {
    return rosterOf(name_, bytes_);
}

std::vector<RosterEntry> TeamFileImage::rosterOf(std::string_view name, std::string_view bytes) {
    // walkRoster's walk over the records where they stand, none of them copied first.
    teamfile::RosterWalk walk;
    walk.players.reserve(static_cast<std::size_t>(teamfile::RosterRecords));
    for (int n = 1; n <= std::min(teamfile::RosterRecords, recordsIn(bytes)) && !walk.ended; ++n) {
        RosterEntry entry = decode<RosterEntry>(recordIn(bytes, n));
        walk.ended = entry.isEndMarker();
        if (!walk.ended) {
            walk.players.push_back(std::move(entry));
        }
    }
    if (auto problem = teamfile::rosterEndProblem(walk)) {
        teamfile::refuse(std::string(name), *problem);
    }
    // A member of a local is not moved by a plain return, so without std::move the whole list
    // would be copied.
    return std::move(walk.players);
}

// The slot is not checked here: one outside the file decodes an empty view.
RosterEntry TeamFileImage::rosterEntry(int slot) const {
    return decode<RosterEntry>(rawRecord(slot));
}

void TeamFileImage::setRosterEntry(int slot, const RosterEntry& entry) {
    // Record 81 is allowed although a roster has at most 80 players, since the end marker needs a
    // place after the last one.
    if (slot < 1 || slot > teamfile::RosterRecords) {
        throw RuntimeError(err::BadRecordNumber,
                           "record " + std::to_string(slot) + " is not a roster record");
    }
    putRecord(slot, encode(entry));
}

void TeamFileImage::checkBlockRecords(int first, int count, bool reading) const {
    if (auto problem = teamfile::blockRecordsProblem(first, count, recordCount(), reading)) {
        teamfile::refuse(name_, *problem);
    }
}

PlayerBlock TeamFileImage::block(int record) const {
    // All five records are checked before the first is decoded, so none of the reads below falls
    // outside the file.
    checkBlockRecords(record, PlayerBlock::Records, true);
    PlayerBlock block;
    block.header = decode<PlayerHeader>(rawRecord(record));
    block.batting = decode<BattingTotals>(rawRecord(record + 1));
    block.vsRight = decode<BattingVsRight>(rawRecord(record + 2));
    block.vsLeft = decode<BattingVsLeft>(rawRecord(record + 3));
    block.pitching = decode<PitchingTotals>(rawRecord(record + 4));
    return block;
}

void TeamFileImage::setBlock(int record, const PlayerBlock& block) {
    // Passing false lets a new block lie past the end, where putRecord extends the file. The
    // roster entry's BlockStart is not touched and has to be set through setRosterEntry.
    checkBlockRecords(record, PlayerBlock::Records, false);
    putRecord(record, encode(block.header));
    putRecord(record + 1, encode(block.batting));
    putRecord(record + 2, encode(block.vsRight));
    putRecord(record + 3, encode(block.vsLeft));
    putRecord(record + 4, encode(block.pitching));
}

std::string TeamFileImage::record(int number) const {
    checkBlockRecords(number, 1, true);
    return std::string(rawRecord(number));
}

void TeamFileImage::setRecord(int number, std::string_view bytes) {
    // Roster records are refused here; they change through setRosterEntry.
    checkBlockRecords(number, 1, false);
    putRecord(number, bytes);
}

void TeamFileImage::save(Files& files) {
    if (onDisk_) {
        files.replaceIfUnchanged(name_, *onDisk_, bytes_);
        // Moves the comparison on to what was just written, so that a second save of the same
        // image is not measured against the bytes first loaded. If the replacement throws, the old
        // bytes stay.
        onDisk_ = bytes_;
    } else {
        files.replaceWhole(name_, bytes_);
    }
}

} // namespace il

/*
 * Holds a whole team file as one string and turns record numbers, counted from 1, into offsets in
 * it. Reads go through rawRecord() and are decoded; writes are encoded and go through putRecord(),
 * which keeps the string long enough. The block methods check their record range first, with the
 * same rules and words as teamfile. Nothing reaches the disk until save(), which compares with the
 * copy kept by load() when there is one.
 */
#include "data/TeamFileImage.h"

#include "data/TeamFile.h"
#include "data/TeamFileChecks.h"
#include "services/Errors.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr auto RecordLength = static_cast<std::size_t>(TeamRecordLength);

} // namespace

TeamFileImage TeamFileImage::load(Files& files, std::string_view name) {
    TeamFileImage image(std::string(name), files.readWhole(name, MaxFileBytes));
    // This copy marks the image as loaded: save() compares the file with it before replacing
    // anything.
    image.onDisk_ = image.bytes_;
    // Comes before the roster walk so that a short file is refused for its length, not for a
    // missing end marker.
    if (auto problem = teamfile::rosterRecordsProblem(image.recordCount())) {
        teamfile::refuse(image.name_, *problem);
    }
    image.roster(); // refuses a roster without its end
    return image;
}

TeamFileImage TeamFileImage::formatted(std::string_view name) {
    std::string bytes;
    for (int n = 1; n <= teamfile::FormattedRecords; ++n) {
        bytes += TeamFile::formattedRecord(n);
    }
    // onDisk_ stays unset, so save() puts this image in place without comparing.
    return TeamFileImage(std::string(name), std::move(bytes));
}

int TeamFileImage::recordCount() const {
    // The division rounds down, so a part record at the end is not counted.
    return static_cast<int>(bytes_.size() / RecordLength);
}

std::string_view TeamFileImage::rawRecord(int number) const {
    std::string_view all(bytes_);
    auto offset = static_cast<std::size_t>(number - 1) * RecordLength;
    // The test on number is needed as well: for 0 the unsigned offset is not a meaningful
    // position. The view returned is good only until bytes_ next changes.
    if (number < 1 || offset >= all.size()) {
        return {};
    }
    return all.substr(offset, RecordLength);
}

// `bytes` must not point into bytes_, because the resize can move the string; setView() passes its
// own copy.
void TeamFileImage::putRecord(int number, std::string_view bytes) {
    if (number < 1) {
        throw RuntimeError(err::BadRecordNumber, "bad record number " + std::to_string(number));
    }
    auto offset = static_cast<std::size_t>(number - 1) * RecordLength;
    if (bytes_.size() < offset + RecordLength) {
        bytes_.resize(offset + RecordLength, ' '); // the records between come out blank
    }
    // Short input is padded with blanks and long input cut, so the replace never shifts the
    // records after it.
    std::string record(RecordLength, ' ');
    record.replace(0, std::min(bytes.size(), RecordLength), bytes.substr(0, RecordLength));
    bytes_.replace(offset, RecordLength, record);
}

std::vector<int> TeamFileImage::rosterBlocks() const {
    // An image from fromBytes() has had no check yet, so the length is tested here again.
    if (auto problem = teamfile::rosterRecordsProblem(recordCount())) {
        teamfile::refuse(name_, *problem);
    }
    std::vector<int> blocks;
    int slot = 0;
    for (const RosterEntry& entry : roster()) {
        ++slot;
        int start = entry.blockStart();
        if (auto problem = teamfile::rosterBlockProblem(start, recordCount())) {
            teamfile::refuse(name_, "roster slot " + std::to_string(slot) + ": " + *problem);
        }
        blocks.push_back(start);
    }
    return blocks;
}

std::vector<RosterEntry> TeamFileImage::roster() const {
    teamfile::RosterWalk walk =
        teamfile::walkRoster(recordCount(), [this](int n) { return std::string(rawRecord(n)); });
    if (auto problem = teamfile::rosterEndProblem(walk)) {
        teamfile::refuse(name_, *problem);
    }
    // A member of a local is not moved by a plain return, so without std::move the list would be
    // copied.
    return std::move(walk.players);
}

RosterEntry TeamFileImage::rosterEntry(int slot) const {
    return decode<RosterEntry>(rawRecord(slot));
}

void TeamFileImage::setRosterEntry(int slot, const RosterEntry& entry) {
    // Record 81 is allowed because the end marker stands there when all 80 player slots are
    // filled.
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
    // Checks all five records before the first decode: block(82) needs a file of at least 86
    // records.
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
    // There is no upper limit when writing: a block put at 482 in an image of 481 records makes it
    // 486 long.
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
    checkBlockRecords(number, 1, false);
    putRecord(number, bytes);
}

void TeamFileImage::save(Files& files) {
    if (onDisk_) {
        files.replaceIfUnchanged(name_, *onDisk_, bytes_);
        // Reached only when the replace did not throw, so after a refusal the next save still
        // compares with the file as last read or saved.
        onDisk_ = bytes_;
    } else {
        files.replaceWhole(name_, bytes_);
    }
}

} // namespace il

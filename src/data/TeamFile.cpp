/*
 * Gives access to a team file one record at a time, with the roster of the last walk held in
 * memory. A block asked for by slot is found through that roster, then checked against the file's
 * present length before its records are touched. The rules themselves come from the teamfile
 * functions, whose problems are turned into refusals here.
 */
#include "data/TeamFile.h"

#include "data/TeamFileChecks.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

TeamFile TeamFile::open(Files& files, std::string_view name) {
    if (!files.probe(name)) {
        throw RuntimeError(err::FileNotFound, "team file " + std::string(name) + " not found");
    }
    TeamFile team(RecordFile(files, name, TeamRecordLength));
    // Checked before the walk, which reads the roster records.
    if (auto problem = teamfile::rosterRecordsProblem(team.recordCount())) {
        teamfile::refuse(team.name(), *problem);
    }
    team.walkRoster();
    return team;
}

TeamFile TeamFile::create(Files& files, std::string_view name,
                          const std::function<void(int)>& afterRecord) {
    // Another copy of the system writes nothing in the folder while the file is formatted.
    auto held = files.lock(name);
    TeamFile team(RecordFile(files, name, TeamRecordLength));
    for (int n = 1; n <= FormattedRecords; ++n) {
        team.file_.write(n, formattedRecord(n));
        if (afterRecord) {
            afterRecord(n);
        }
    }
    team.file_.sync();
    // Record 1 of the new file is an end marker, so the roster is empty without a walk.
    team.roster_.clear();
    return team;
}

std::string TeamFile::formattedRecord(int n) {
    std::string record(TeamRecordLength, ' ');
    // Each roster record gets the marker, not just the first: an entry later written to record 1
    // is still followed by an end in record 2.
    if (n <= RosterRecords) {
        record.replace(0, RosterEntry::EndMarker.size(), RosterEntry::EndMarker);
    }
    return record;
}

const std::vector<RosterEntry>& TeamFile::walkRoster() {
    teamfile::RosterWalk walk =
        teamfile::walkRoster(recordCount(), [this](int n) { return file_.read(n); });
    if (auto problem = teamfile::rosterEndProblem(walk)) {
        teamfile::refuse(name(), *problem);
    }
    // Replaced only once the end marker is found, so a refused walk leaves the earlier roster in
    // place.
    roster_ = std::move(walk.players);
    return roster_;
}

RosterEntry TeamFile::readRosterEntry(int slot) {
    // The limit is the 81 roster records, not rosterCount(), so slots at and after the end marker
    // can be reached too.
    checkRosterSlot(slot);
    return decode<RosterEntry>(file_.read(slot));
}

void TeamFile::writeRosterEntry(int slot, const RosterEntry& entry) {
    checkRosterSlot(slot);
    // After a new entry or a changed BlockStart, walkRoster() has to run before readBlock() or
    // writeBlock() goes by it.
    file_.write(slot, encode(entry));
}

PlayerBlock TeamFile::readBlock(int slot) {
    return readBlockAt(blockStartOf(slot));
}

void TeamFile::writeBlock(int slot, const PlayerBlock& block) {
    writeBlockAt(blockStartOf(slot), block);
}

PlayerBlock TeamFile::readBlockAt(int record) {
    // All five records are checked before the first is read, so a block running past the end is
    // refused whole.
    checkBlockRecords(record, PlayerBlock::Records, true);
    PlayerBlock block;
    block.header = decode<PlayerHeader>(file_.read(record));
    block.batting = decode<BattingTotals>(file_.read(record + 1));
    block.vsRight = decode<BattingVsRight>(file_.read(record + 2));
    block.vsLeft = decode<BattingVsLeft>(file_.read(record + 3));
    block.pitching = decode<PitchingTotals>(file_.read(record + 4));
    return block;
}

void TeamFile::writeBlockAt(int record, const PlayerBlock& block) {
    // A refused position is found before the first write, leaving the file as it was.
    checkBlockRecords(record, PlayerBlock::Records, false);
    file_.write(record, encode(block.header));
    file_.write(record + 1, encode(block.batting));
    file_.write(record + 2, encode(block.vsRight));
    file_.write(record + 3, encode(block.vsLeft));
    file_.write(record + 4, encode(block.pitching));
}

std::string TeamFile::readRecord(int record) {
    checkBlockRecords(record, 1, true);
    return file_.read(record);
}

void TeamFile::writeRecord(int record, std::string_view bytes) {
    checkBlockRecords(record, 1, false);
    file_.write(record, bytes);
}

int TeamFile::recordCount() {
    // The division drops an incomplete last record: two and a half records count as 2.
    return static_cast<int>(file_.length() / TeamRecordLength);
}

int TeamFile::blockStartOf(int slot) const {
    if (slot < 1 || slot > rosterCount()) {
        throw RuntimeError(err::BadRecordNumber, "roster slot " + std::to_string(slot) +
                                                     " is not in the roster of " + name());
    }
    // Slots count from 1, so slot 3 is element 2. The BlockStart found is checked later, by
    // readBlockAt() or writeBlockAt().
    return roster_[static_cast<std::size_t>(slot - 1)].blockStart();
}

void TeamFile::checkRosterSlot(int slot) const {
    if (slot < 1 || slot > RosterRecords) {
        throw RuntimeError(err::BadRecordNumber,
                           "record " + std::to_string(slot) + " is not a roster record");
    }
}

void TeamFile::checkBlockRecords(int first, int count, bool reading) {
    // The record count is taken afresh each time, because an earlier write may have lengthened the
    // file.
    if (auto problem = teamfile::blockRecordsProblem(first, count, recordCount(), reading)) {
        teamfile::refuse(name(), *problem);
    }
}

} // namespace il

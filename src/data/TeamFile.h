#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TeamFileChecks.h"
#include "data/TeamRecords.h"
#include "services/RecordFile.h"

namespace il {

class Files;

// One open team file: the roster list in records 1 to 81, ended by the "zzzz" marker, and the
// five-record player blocks from record 82 on, each where its roster entry's BlockStart says.
// A file that breaks these rules (TeamFileChecks.h) is refused with RuntimeError (63, bad
// record number) where the break is met, and is never read on past it; a refused file is never
// written to. The record at a time reader of the game programs; the team data base, the season
// update and the commands work on the whole file in memory (TeamFileImage).
class TeamFile {
  public:
    static constexpr int RosterRecords = teamfile::RosterRecords;
    static constexpr int MaxPlayers = teamfile::MaxPlayers;
    static constexpr int FirstBlockRecord = teamfile::FirstBlockRecord;
    static constexpr int FormattedRecords = teamfile::FormattedRecords;

    // Opens an existing team file and walks its roster. Refused: an absent file (53; it is not
    // created), a file shorter than the 81 roster records, a roster without its end marker in
    // records 1 to 81.
    static TeamFile open(Files& files, std::string_view name);

    // Formats a new team file under `name`: records 1 to 481, written in order, the roster
    // records holding the end marker and the block records blank. `afterRecord(n)` runs after
    // record n is written (for a progress display). The formatted file is a save point: it is
    // on the disk when create returns. A failure half way leaves the records written so far.
    static TeamFile create(Files& files, std::string_view name,
                           const std::function<void(int)>& afterRecord = {});
    // Record n of a freshly formatted file.
    static std::string formattedRecord(int n);

    const std::string& name() const { return file_.name(); }

    // The players of the roster in list order (slot n is element n - 1), as found by the last
    // walk (open, create or walkRoster); writing roster entries does not change it.
    const std::vector<RosterEntry>& roster() const { return roster_; }
    int rosterCount() const { return static_cast<int>(roster_.size()); }
    const std::vector<RosterEntry>& walkRoster();

    // Roster record `slot` (1 to 81) as it stands in the file.
    RosterEntry readRosterEntry(int slot);
    void writeRosterEntry(int slot, const RosterEntry& entry);

    // The block of roster slot `slot` (1 to rosterCount()), at its BlockStart.
    PlayerBlock readBlock(int slot);
    void writeBlock(int slot, const PlayerBlock& block);
    // The block whose first record is `record` (82 or later). Reading needs the whole block
    // inside the file; writing past the end extends it.
    PlayerBlock readBlockAt(int record);
    void writeBlockAt(int record, const PlayerBlock& block);

    // One record of a block by its kind, for programs that change only some of a block.
    template <typename View> View readView(int record) {
        checkBlockRecords(record, 1, true);
        return decode<View>(file_.read(record));
    }
    template <typename View> void writeView(int record, const View& view) {
        checkBlockRecords(record, 1, false);
        file_.write(record, encode(view));
    }

    // A block record's 60 bytes unchanged, for moving blocks as they stand.
    std::string readRecord(int record);
    void writeRecord(int record, std::string_view bytes);

    // A save point: every record written so far is on the disk when it returns.
    void sync() { file_.sync(); }
    // A save point, then the file is closed.
    void close() { file_.close(); }

  private:
    explicit TeamFile(RecordFile file) : file_(std::move(file)) {}
    int recordCount();
    int blockStartOf(int slot) const;
    void checkRosterSlot(int slot) const;
    void checkBlockRecords(int first, int count, bool reading);

    RecordFile file_;
    std::vector<RosterEntry> roster_;
};

} // namespace il

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TeamFileChecks.h"
#include "data/TeamRecords.h"

namespace il {

class Files;

// A team file as the team data base changes it: read whole, changed record by record, and
// put back whole with the atomic replace, so that a save leaves the file either as it was or
// as it is after the save, never half-written.
//
// The old program kept the file open on six handles, one for each record kind (roster
// entries, player header, season batting, batting against right- and left-handed pitchers,
// pitching); here each record kind is read and written through its own view of the one image.
// The player at block R uses records R to R+4.
class TeamFileImage {
  public:
    // No file yet: an image without records.
    TeamFileImage() = default;
    // Reads the team file `name`. Refused with RuntimeError: an absent file (53), a file
    // shorter than its 81 roster records or without an end of roster in them, or longer than
    // the last block a roster entry can name (63); an unreadable file (70), a folder, a pipe or
    // a link out of its folder (75).
    static TeamFileImage load(Files& files, std::string_view name);
    // A new team file under `name`, formatted in memory as TeamFile::create formats one on
    // the disk (records 1 to 481), to be put in place whole by save().
    static TeamFileImage formatted(std::string_view name);
    // The bytes of a team file read already, to be worked on in memory. Nothing is checked
    // until a roster or a block is asked for.
    static TeamFileImage fromBytes(std::string name, std::string bytes) {
        return TeamFileImage(std::move(name), std::move(bytes));
    }

    const std::string& name() const { return name_; }

    // The roster entries before the end marker, in list order.
    std::vector<RosterEntry> roster() const;
    RosterEntry rosterEntry(int slot) const;
    void setRosterEntry(int slot, const RosterEntry& entry);

    // The five records from `record` on (82 or later; refused with 63 below that or past the
    // end of the file).
    PlayerBlock block(int record) const;
    void setBlock(int record, const PlayerBlock& block);
    // One block record's bytes, moved as they stand.
    std::string record(int number) const;
    void setRecord(int number, std::string_view bytes);

    // One record through one record kind's view. Writing a view changes only its fields: the
    // bytes between and after them stay as they were, so a program that changes some
    // figures leaves everything else of the file as it found it.
    template <typename View> View view(int record) const { return decode<View>(rawRecord(record)); }
    template <typename View> void setView(int record, const View& view) {
        const auto start = static_cast<std::size_t>(record - 1) * TeamRecordLength;
        if (record >= 1 && start + TeamRecordLength <= bytes_.size() && fitsOneRecord<View>()) {
            // The record is there: each field set straight into the image, as below.
            for (const auto& f : View::Fields) {
                f.fieldSpec().fitInto(bytes_.data() + start + static_cast<std::size_t>(f.offset),
                                      view.*f.member);
            }
            return;
        }
        std::string bytes(rawRecord(record));
        bytes.resize(static_cast<std::size_t>(TeamRecordLength), ' ');
        const std::string encoded = encode(view);
        for (const auto& f : View::Fields) {
            auto at = static_cast<std::size_t>(f.offset);
            auto width = static_cast<std::size_t>(f.width);
            bytes.replace(at, width, encoded, at, width);
        }
        putRecord(record, bytes);
    }
    // The block starts of the roster in list order, each block checked to lie within the
    // file (RuntimeError 63 where one does not, or where the roster has no end).
    std::vector<int> rosterBlocks() const;

    // roster() and rosterBlocks() of the team file `name` whose bytes are held already, with no
    // image made of them (a copy of the file): the season update asks for both every game.
    static std::vector<RosterEntry> rosterOf(std::string_view name, std::string_view bytes);
    static std::vector<int> rosterBlocksOf(std::string_view name, std::string_view bytes);

    // Puts the image back in place of the file, whole. An image read by load() is put back
    // only over the file as it was read (or last saved): a file another copy of the system
    // has changed meanwhile is refused (RuntimeError 70) and left as that copy wrote it.
    void save(Files& files);

    // The longest team file: up to the last record of a block at the highest BlockStart.
    static constexpr std::size_t MaxFileBytes = teamfile::MaxFileBytes;

    int recordCount() const;
    const std::string& bytes() const { return bytes_; }

  private:
    TeamFileImage(std::string name, std::string bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}
    std::string_view rawRecord(int number) const;
    // Whether every field of the view lies within one record.
    template <typename View> static bool fitsOneRecord() {
        for (const auto& f : View::Fields) {
            if (f.offset < 0 || f.offset + f.width > TeamRecordLength) {
                return false;
            }
        }
        return true;
    }
    void putRecord(int number, std::string_view bytes);
    void checkBlockRecords(int first, int count, bool reading) const;

    std::string name_;
    std::string bytes_;
    std::optional<std::string> onDisk_; // the file as read or last saved, for load()ed images
};

} // namespace il

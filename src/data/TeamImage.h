#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/TeamFile.h"
#include "data/TeamRecords.h"
#include "services/Errors.h"

namespace il {

// A team file held whole in memory: its bytes as 60-byte records numbered from 1, read and
// written through the record views, so that a change can be worked out in full before the
// file is replaced at once.
class TeamImage {
  public:
    TeamImage(std::string_view bytes, std::string_view name) : bytes_(bytes), name_(name) {}

    int records() const { return static_cast<int>(bytes_.size() / TeamRecordLength); }
    template <typename View> View read(int record) const {
        return decode<View>(std::string_view(bytes_).substr(offset(record), TeamRecordLength));
    }
    // Only the view's fields change: the bytes between and after them stay as they were.
    template <typename View> void write(int record, const View& view) {
        const std::string encoded = encode(view);
        for (const auto& f : View::Fields) {
            auto at = static_cast<std::size_t>(f.offset);
            auto width = static_cast<std::size_t>(f.width);
            bytes_.replace(offset(record) + at, width, encoded, at, width);
        }
    }

    [[noreturn]] void refuse(const std::string& why) const {
        throw RuntimeError(err::BadRecordNumber, "invalid team file " + name_ + ": " + why);
    }

    // The block starts of the roster in list order, each block checked to lie in the file.
    std::vector<int> rosterBlocks() const {
        if (records() < TeamFile::RosterRecords) {
            refuse("shorter than its " + std::to_string(TeamFile::RosterRecords) +
                   " roster records");
        }
        std::vector<int> blocks;
        for (int n = 1; n <= TeamFile::RosterRecords; ++n) {
            RosterEntry entry = read<RosterEntry>(n);
            if (entry.isEndMarker()) {
                return blocks;
            }
            int start = entry.blockStart();
            if (start < TeamFile::FirstBlockRecord ||
                start + PlayerBlock::Records - 1 > records()) {
                refuse("the block of roster slot " + std::to_string(n) + " at record " +
                       std::to_string(start) + " lies outside the player blocks");
            }
            blocks.push_back(start);
        }
        refuse("no end of roster in records 1 to " + std::to_string(TeamFile::RosterRecords));
    }

    // The roster entries in list order (checked as rosterBlocks() checks them).
    std::vector<RosterEntry> roster() const {
        std::vector<RosterEntry> entries;
        int count = static_cast<int>(rosterBlocks().size());
        for (int slot = 1; slot <= count; ++slot) {
            entries.push_back(read<RosterEntry>(slot));
        }
        return entries;
    }

    std::string take() && { return std::move(bytes_); }

  private:
    static std::size_t offset(int record) {
        return static_cast<std::size_t>(record - 1) * TeamRecordLength;
    }

    std::string bytes_;
    std::string name_;
};

} // namespace il

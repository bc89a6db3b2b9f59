#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il {

class Files;

// The league's team names as kept in "tlx01.dat": 140-byte records of ten 14-character
// entries, sorted, ended by "END" padded to 14 characters.
class LeagueTeamList {
  public:
    static constexpr int EntryWidth = 14;
    static constexpr int EntriesPerRecord = 10;
    static constexpr int RecordLength = EntryWidth * EntriesPerRecord;
    static constexpr int Capacity = 100; // names the programs hold, end marker included
    static constexpr std::string_view FileBase = "tlx01";
    static constexpr std::string_view FileExtension = ".dat";
    static constexpr std::string_view EndMarker = "END           ";
    // Raised by add() when the list holds Capacity - 1 names: the old run-time's "subscript
    // out of range", the error a full list ran into.
    static constexpr int FullError = 9;

    // Reads the list under `name` (as located by the file check). A file that is shorter than
    // a whole record or whose last record lacks the marker is read as far as it is valid; at
    // most Capacity - 1 names are taken. An absent file is refused (53), not created.
    static LeagueTeamList load(Files& files, std::string_view name);

    const std::vector<std::string>& names() const { return names_; } // 14 characters each
    int count() const { return static_cast<int>(names_.size()); }
    bool isFull() const { return count() >= Capacity - 1; }

    // Adds a name (blank-padded to 14); false when the team is there already. The list is kept
    // in ascending order of character codes. A new name for a full list raises RuntimeError
    // FullError and leaves the list as it was. A name the file cannot hold, blank or "END"
    // (it would read as the end of the list, and every team after it would be lost), raises
    // RuntimeError 52 (bad file name) and leaves the list as it was.
    bool add(std::string_view name);
    // Removes the first team whose first 8 characters match; false when none does.
    bool remove(std::string_view name);

    // Writes the records up to the one holding the end marker back under `name`; records after
    // it are kept as they were. A failure leaves the old file whole and raises RuntimeError.
    void save(Files& files, std::string_view name) const;

    static std::string padded(std::string_view name);

    // The records that save() writes: the names ten to a record, the end marker right after
    // them and blanks to the end of its record.
    std::string records() const;

  private:
    std::vector<std::string> names_;
};

} // namespace il

#pragma once

#include <optional>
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
    // The longest list file read, far more than the ten records of a full list with records
    // left over from earlier ones: a longer file is not a league team list (refused, 63).
    static constexpr std::size_t MaxFileBytes = std::size_t{2} * Capacity * RecordLength;

    // Reads the list under `name` (as located by the file check). A file that is shorter than
    // a whole record or whose last record lacks the marker is read as far as it is valid; at
    // most Capacity - 1 names are taken. An absent file is refused (53), not created; an
    // unreadable one (70), a folder, a pipe or a link out of its folder (75) and an over-long
    // one (63) with their own messages.
    static LeagueTeamList load(Files& files, std::string_view name);
    // The list that the bytes of a list file hold, read as load() reads the file.
    static LeagueTeamList fromBytes(const std::string& bytes);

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
    // A list read by load() that another copy of the system has changed on the disk since
    // is saved as that copy's list with this one's additions and removals made in it, so
    // that neither copy's teams are lost; the merged list is then this one.
    void save(Files& files, std::string_view name);

    // The whole file that save() puts in place of `old`: records() followed by the records of
    // `old` after them, as they were.
    std::string savedOver(const std::string& old) const;

    static std::string padded(std::string_view name);

    // The records that save() writes: the names ten to a record, the end marker right after
    // them and blanks to the end of its record.
    std::string records() const;

  private:
    void mergeChangesSinceLoad(const std::vector<std::string>& onDisk);

    std::vector<std::string> names_;
    std::optional<std::vector<std::string>> loaded_; // the names as load() found them
};

} // namespace il

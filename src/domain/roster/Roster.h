#pragma once

#include <vector>

#include "data/TeamRecords.h"

namespace il {
class TeamFileImage;
} // namespace il

namespace il::domain {

// The roster of the team in the player menu: the players in list order (positions from 1),
// followed by an entry whose LastName is the end marker. The player menu keeps it sorted by
// last name, then first name, and writes it to the roster records after every change.
class Roster {
  public:
    // The block start a roster without players counts as its highest: the first new block
    // starts 5 records further on.
    static constexpr int NoBlock = 82;
    static constexpr int Capacity = 80; // players
    // Entries the roster records hold, the end marker included.
    static constexpr int MaxEntries = 81;

    Roster() { clear(); }

    // Only the end marker.
    void clear();
    // The players as read from the roster records.
    void load(const std::vector<RosterEntry>& players);

    int count() const { return count_; }
    // Position 1 to count() + 1 (the end marker).
    RosterEntry& at(int position);
    const RosterEntry& at(int position) const;

    // The largest BlockStart of the players; NoBlock without players.
    int highestBlock() const;
    // The first position holding the largest BlockStart; 0 without players.
    int highestBlockPosition() const;

    // Puts a new player at position count() + 1, the end marker after him.
    void append(const RosterEntry& entry);

    // Sorts the players by LastName, then FirstName, in character-code order; players that
    // compare equal keep their order. An end marker stands after every player whatever names
    // the players have, so a name that sorts after "zzzz" is never cut off the roster.
    void sort();

    // Takes the player at `position` out. When he holds the highest block the roster just
    // closes up; otherwise the player with the highest block takes over his entry and his
    // block (its five records are copied into the freed block), so the blocks stay packed.
    // The roster is sorted again.
    void removePlayer(int position, TeamFileImage& image);

    // Delete Team's mark: position 1 holds the end marker. An empty roster holds it too.
    void markForRemoval();
    bool markedForRemoval() const;

    // Whether the roster records can hold the players and the end marker.
    bool fitsRosterRecords() const { return count_ + 1 < MaxEntries + 1; }
    // Writes positions 1 to count() + 1 to the roster records of `image`; the caller has
    // checked fitsRosterRecords().
    void writeTo(TeamFileImage& image) const;

  private:
    std::size_t indexOf(int position) const;

    std::vector<RosterEntry> entries_; // position p is element p - 1
    int count_ = 0;
};

// The entry with every field set into its width, as the roster records hold it.
RosterEntry normalisedEntry(const RosterEntry& entry);

} // namespace il::domain

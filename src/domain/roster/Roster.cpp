/*
 * Keeps the team's players in memory with an end marker behind them; count_ leaves the marker out.
 * load, append and sort each restore that shape, and removePlayer relies on sort to do so after it
 * has turned an entry into a marker. Roster entries reach the image only through writeTo, whereas
 * removePlayer copies a player's block records into the image at once, so the two must be saved
 * together.
 */
#include "domain/roster/Roster.h"

#include <algorithm>
#include <stdexcept>

#include "data/TeamFileImage.h"
#include "services/Errors.h"

namespace il::domain {

RosterEntry normalisedEntry(const RosterEntry& entry) {
    RosterEntry out;
    for (const auto& f : RosterEntry::Fields) {
        const std::string& text = entry.*f.member;
        out.*f.member = f.align == Align::Left ? fitLeft(text, f.width) : fitRight(text, f.width);
    }
    return out;
}

void Roster::clear() {
    entries_.assign(1, RosterEntry::endMarker());
    count_ = 0;
}

void Roster::load(const std::vector<RosterEntry>& players) {
    entries_.clear();
    for (const RosterEntry& entry : players) {
        entries_.push_back(normalisedEntry(entry));
    }
    count_ = static_cast<int>(entries_.size());
    entries_.push_back(RosterEntry::endMarker());
}

std::size_t Roster::indexOf(int position) const {
    // The bound is the number of entries, not count_, so the end marker at count() + 1 can be
    // reached too.
    if (position < 1 || position > static_cast<int>(entries_.size())) {
        throw RuntimeError(err::BadRecordNumber,
                           "roster position " + std::to_string(position) + " is not held");
    }
    return static_cast<std::size_t>(position - 1);
}

RosterEntry& Roster::at(int position) {
    return entries_[indexOf(position)];
}

const RosterEntry& Roster::at(int position) const {
    return entries_[indexOf(position)];
}

int Roster::highestBlockPosition() const {
    int best = 0;
    for (int p = 1; p <= count_; ++p) {
        // The strict comparison keeps the first of equal starts: 87, 97, 97 gives position 2.
        // Testing best == 0 first takes position 1 without asking for at(0).
        if (best == 0 || at(p).blockStart() > at(best).blockStart()) {
            best = p;
        }
    }
    return best;
}

int Roster::highestBlock() const {
    int p = highestBlockPosition();
    return p == 0 ? NoBlock : at(p).blockStart();
}

void Roster::append(const RosterEntry& entry) {
    // Drops the old end marker so that the new player takes its place: with 3 players, he becomes
    // element 3 and the new marker element 4.
    entries_.resize(static_cast<std::size_t>(count_));
    entries_.push_back(normalisedEntry(entry));
    ++count_;
    entries_.push_back(RosterEntry::endMarker());
}

void Roster::sort() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const RosterEntry& a, const RosterEntry& b) {
                         bool aEnds = a.isEndMarker();
                         bool bEnds = b.isEndMarker();
                         if (aEnds || bEnds) {
                             // A player comes before a marker, and two markers compare equal,
                             // which gives stable_sort the consistent ordering it requires.
                             return !aEnds && bEnds;
                         }
                         if (a.LastName != b.LastName) {
                             return a.LastName < b.LastName;
                         }
                         return a.FirstName < b.FirstName;
                     });
    // The count is taken afresh from the first marker, since removePlayer may have made a player
    // into one without lowering count_.
    auto end = std::find_if(entries_.begin(), entries_.end(),
                            [](const RosterEntry& e) { return e.isEndMarker(); });
    count_ = static_cast<int>(end - entries_.begin());
    if (end == entries_.end()) {
        entries_.push_back(RosterEntry::endMarker());
    } else {
        // One end marker is enough; a second (a deleted entry) has no meaning after it.
        entries_.resize(static_cast<std::size_t>(count_) + 1);
    }
}

void Roster::removePlayer(int position, TeamFileImage& image) {
    // Checked against count_, so the end marker itself cannot be removed.
    if (position < 1 || position > count_) {
        throw std::out_of_range("no player at roster position " + std::to_string(position));
    }
    int highest = highestBlockPosition();
    if (highest == position) {
        entries_.erase(entries_.begin() + (position - 1));
        --count_;
    } else {
        RosterEntry& hole = at(position);
        RosterEntry& moved = at(highest);
        int freed = hole.blockStart();
        int from = moved.blockStart();
        // The place in the file stays with the entry while the player changes. If the hole starts
        // at 87 and the highest block at 97, the moved player's entry says 87 and his records are
        // copied from 97 onwards to 87 onwards. The starts are read first because the assignment
        // overwrites the hole's.
        std::string keptStart = hole.BlockStart;
        hole = moved;
        hole.BlockStart = keptStart;
        // His old entry becomes a second marker, which the sort below puts behind the players and
        // drops from the count.
        moved.LastName = std::string(RosterEntry::EndMarker);
        for (int r = 0; r < PlayerBlock::Records; ++r) {
            image.setRecord(freed + r, image.record(from + r));
        }
    }
    sort();
}

void Roster::markForRemoval() {
    // Works on an empty roster too, as clear leaves a marker at position 1. Sorting afterwards
    // would move the mark behind any remaining players, and markedForRemoval would then be false.
    at(1).LastName = std::string(RosterEntry::EndMarker);
}

bool Roster::markedForRemoval() const {
    return at(1).isEndMarker();
}

void Roster::writeTo(TeamFileImage& image) const {
    // Runs one past the players so that the end marker is written as well; without it, older
    // entries further on could be read as players.
    for (int p = 1; p <= count_ + 1; ++p) {
        image.setRosterEntry(p, at(p));
    }
}

} // namespace il::domain

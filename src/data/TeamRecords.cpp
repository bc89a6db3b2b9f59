/*
 * Pads or cuts texts to field width and answers a roster entry's questions: whether it ends the
 * list, how its name is shown, where its block starts.
 */
#include "data/TeamRecords.h"

#include "services/NumberReading.h"
#include "services/RecordFile.h"

namespace il {

std::string fitLeft(std::string_view text, int width) {
    std::string field(static_cast<std::size_t>(width), ' ');
    setLeft(field, text);
    return field;
}

std::string fitRight(std::string_view text, int width) {
    std::string field(static_cast<std::size_t>(width), ' ');
    setRight(field, text);
    return field;
}

RosterEntry RosterEntry::endMarker() {
    // Decoding no bytes leaves the other fields blank at full width.
    RosterEntry entry = decode<RosterEntry>("");
    entry.LastName = std::string(EndMarker);
    return entry;
}

bool RosterEntry::isEndMarker() const {
    if (LastName.size() == EndMarker.size()) {
        return LastName == EndMarker; // as decoded: the field's width, fitted already
    }
    // A LastName set by hand as "zzzz" matches too, once padded to 17 characters.
    return fitLeft(LastName, Fields[0].width) == EndMarker;
}

std::string rosterName(const RosterEntry& entry) {
    std::string lastName = fitLeft(entry.LastName, RosterEntry::Fields[0].width);
    // An empty FirstName counts as blank; either way the result is 19 characters wide.
    char initial = entry.FirstName.empty() ? ' ' : entry.FirstName.front();
    if (initial == ' ') {
        return "  " + lastName;
    }
    return std::string(1, initial) + "." + lastName;
}

int RosterEntry::blockStart() const {
    return readCount(BlockStart);
}

} // namespace il

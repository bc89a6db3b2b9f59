#include "data/LeagueTeamList.h"

#include <algorithm>

#include "data/TeamFileName.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/NumberFormat.h"
#include "services/RecordFile.h"

namespace il {

namespace {

constexpr std::size_t Width = LeagueTeamList::EntryWidth;

bool isBlank(const std::string& entry) {
    return entry.find_first_not_of(' ') == std::string::npos;
}

} // namespace

std::string LeagueTeamList::padded(std::string_view name) {
    std::string entry(Width, ' ');
    setLeft(entry, name);
    return entry;
}

LeagueTeamList LeagueTeamList::load(Files& files, std::string_view name) {
    std::string bytes;
    try {
        bytes = files.readWhole(name, MaxFileBytes);
    } catch (const RuntimeError& e) {
        if (e.number() != err::FileNotFound) {
            throw; // there, but not to be read: said as it is
        }
        throw RuntimeError(err::FileNotFound,
                           "league team list " + std::string(name) + " not found");
    }
    LeagueTeamList list = fromBytes(bytes);
    list.loaded_ = list.names_;
    return list;
}

LeagueTeamList LeagueTeamList::fromBytes(const std::string& bytes) {
    const int records = roundToInt(static_cast<double>(bytes.size()) / RecordLength);
    LeagueTeamList list;
    // Every record is read up to its end marker or its tenth entry; a record left over from
    // a longer list begins with a marker and so adds nothing. A blank entry, which no team
    // has, ends a record as well: it is what a cut-off last record reads as, and so does a
    // name cut short.
    for (int r = 1; r <= records; ++r) {
        const auto offset = static_cast<std::size_t>(r - 1) * RecordLength;
        std::string record = offset < bytes.size() ? bytes.substr(offset, RecordLength) : "";
        record.resize(static_cast<std::size_t>(RecordLength), ' ');
        for (int k = 0; k < EntriesPerRecord; ++k) {
            const std::size_t at = static_cast<std::size_t>(k) * Width;
            std::string entry = record.substr(at, Width);
            // A name cut off by the end of the file is no team's name.
            const bool cut = offset + at + Width > bytes.size();
            if (entry == EndMarker || isBlank(entry) || cut) {
                break;
            }
            if (list.isFull()) {
                return list;
            }
            list.names_.push_back(std::move(entry));
        }
    }
    return list;
}

bool LeagueTeamList::add(std::string_view name) {
    std::string entry = padded(name);
    // Stored, such a name would end the reading of the list where it stands.
    if (entry == EndMarker || isBlank(entry)) {
        throw RuntimeError(err::BadFileName,
                           "\"" + std::string(name) + "\" cannot be a team of the league list");
    }
    if (std::find(names_.begin(), names_.end(), entry) != names_.end()) {
        return false;
    }
    if (isFull()) {
        throw RuntimeError(FullError, "the league team list holds " + std::to_string(Capacity - 1) +
                                          " teams already");
    }
    names_.push_back(std::move(entry));
    // Neighbour-swapping passes until none swaps leave equal names in place: a stable sort.
    std::stable_sort(names_.begin(), names_.end());
    return true;
}

bool LeagueTeamList::remove(std::string_view name) {
    // The first characters name the team file, so they decide which team goes.
    std::string key = teamFileBase(name);
    auto match = std::find_if(names_.begin(), names_.end(), [&](const std::string& entry) {
        return entry.compare(0, key.size(), key) == 0;
    });
    if (match == names_.end()) {
        return false;
    }
    names_.erase(match);
    return true;
}

std::string LeagueTeamList::records() const {
    // The names, the end marker right after them, blanks to the end of its record.
    std::string bytes;
    for (const std::string& entry : names_) {
        bytes += padded(entry);
    }
    bytes += EndMarker;
    std::size_t length = (bytes.size() + RecordLength - 1) / RecordLength * RecordLength;
    bytes.resize(length, ' ');
    return bytes;
}

void LeagueTeamList::save(Files& files, std::string_view name) {
    // From the read of the list on the disk to its replace, no other copy writes here.
    auto held = files.lock(name);
    std::string old;
    if (files.probe(name)) {
        old = files.readWhole(name, MaxFileBytes);
    }
    if (loaded_) {
        mergeChangesSinceLoad(fromBytes(old).names_);
    }
    // The whole new content at once, so that the store can put it in place whole or not at all.
    files.replaceWhole(name, savedOver(old));
    loaded_ = names_;
}

std::string LeagueTeamList::savedOver(const std::string& old) const {
    std::string bytes = records();
    if (old.size() > bytes.size()) {
        bytes += old.substr(bytes.size());
    }
    return bytes;
}

void LeagueTeamList::mergeChangesSinceLoad(const std::vector<std::string>& onDisk) {
    if (onDisk == *loaded_) {
        return;
    }
    // Another copy of the system changed the list since it was read: its teams stay, and the
    // teams added and removed here are added and removed in its list.
    auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    LeagueTeamList merged;
    merged.names_ = onDisk;
    for (const std::string& name : *loaded_) {
        if (!has(names_, name)) {
            merged.names_.erase(std::remove(merged.names_.begin(), merged.names_.end(), name),
                                merged.names_.end());
        }
    }
    for (const std::string& name : names_) {
        if (!has(*loaded_, name)) {
            merged.add(name); // refused with FullError when the list is full by now
        }
    }
    names_ = std::move(merged.names_);
}

} // namespace il

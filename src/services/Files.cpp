#include "services/Files.h"

#include <algorithm>
#include <vector>

#include "services/Ascii.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/FileStore.h"

namespace il {

namespace {

constexpr char OldSeparator = '\\';

[[noreturn]] void badName(std::string_view name, const char* why) {
    throw RuntimeError(err::BadFileName, "bad file name \"" + std::string(name) + "\": " + why);
}

bool onlyDots(std::string_view part) {
    return part.find_first_not_of('.') == std::string::npos;
}

std::string join(std::string folder, std::string_view part) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder.append(part);
}

std::string_view trimTrailingBlanks(std::string_view text) {
    auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Blanks at the end of the base name (before the extension) and of the whole name are not
// part of the name: "TIGERS  .TEM" is "TIGERS.TEM".
std::string fileName(std::string_view name, std::string_view part) {
    part = trimTrailingBlanks(part);
    if (part.empty() || onlyDots(part)) {
        badName(name, "no file name");
    }
    auto dot = part.rfind('.');
    if (dot == std::string_view::npos) {
        return std::string(part);
    }
    std::string_view base = trimTrailingBlanks(part.substr(0, dot));
    if (base.empty()) {
        badName(name, "no file name before the extension");
    }
    return std::string(base).append(part.substr(dot));
}

// The system's own files beside the old ones (a change's staged versions) begin with a dot,
// which no old name does: they are made, and looked for, exactly as the system spells them.
bool systemsOwnName(std::string_view part) {
    return !part.empty() && part.front() == '.';
}

// `part` inside `folder` as the host spells it. Old names did not depend on letter case, so
// the entry of exactly that name is taken when there is one, else the first (in byte order)
// whose name differs from it only in the case of its letters, else `part` as it stands (a
// file still to be made). Making, opening and removing a file all find it this way.
std::string onHost(FileStore& store, std::string folder, std::string_view part) {
    std::string exact = join(folder, part);
    if (systemsOwnName(part) || store.hasEntry(exact)) {
        return exact;
    }
    if (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    std::vector<std::string> names = store.entryNames(folder);
    std::sort(names.begin(), names.end());
    for (const std::string& entry : names) {
        if (sameIgnoringCase(entry, part)) {
            return join(std::move(folder), entry);
        }
    }
    return exact;
}

// The old-style rest of a name ("\ddd\TIGERS  .TEM", "tlx01.dat") inside `folder`.
std::string resolveInFolder(FileStore& store, std::string_view name, std::string folder,
                            std::string_view rest, bool findLast) {
    if (rest.find('/') != std::string_view::npos) {
        badName(name, "\"/\" is not a separator here");
    }
    if (rest.find(':') != std::string_view::npos) {
        badName(name, "\":\" only follows a drive letter");
    }
    if (!rest.empty() && rest.front() == OldSeparator) {
        rest.remove_prefix(1); // the root of the drive: the folder itself
    }
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || rest[i] == OldSeparator) {
            parts.push_back(rest.substr(start, i - start));
            start = i + 1;
        }
    }
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].empty() || onlyDots(parts[i])) {
            badName(name, "empty or dotted folder name");
        }
        folder = onHost(store, std::move(folder), parts[i]);
    }
    if (parts.back().empty()) {
        return join(std::move(folder), ""); // the name of a folder: "C:\", "B:\ddd\"
    }
    if (!findLast) {
        return join(std::move(folder), fileName(name, parts.back()));
    }
    return onHost(store, std::move(folder), fileName(name, parts.back()));
}

} // namespace

Files::Files(FileStore& store, const Environment& env, std::string dataFolder)
    : store_(store), env_(env), dataFolder_(std::move(dataFolder)) {}

std::string Files::hostPath(std::string_view name) const {
    return hostPathOf(name, true);
}

std::string Files::hostPathOf(std::string_view name, bool findLast) const {
    if (name.empty()) {
        badName(name, "empty");
    }
    if (name.find('\0') != std::string_view::npos) {
        badName(name, "holds a NUL byte");
    }
    // A name that starts with "/" begins with a host folder: the file check builds such names
    // from the folders of PATH, which on this host are host paths, and appends "\" before the
    // file name. Everything up to the last "/" is that folder, used as it stands; the rest is
    // an old-style name inside it.
    if (name.front() == '/') {
        auto slash = name.rfind('/');
        return resolveInFolder(store_, name, std::string(name.substr(0, slash + 1)),
                               name.substr(slash + 1), findLast);
    }
    if (name.size() >= 2 && name[1] == ':') {
        char letter = toUpperAscii(name[0]);
        if (letter < 'A' || letter > 'Z') {
            badName(name, "no such drive");
        }
        std::string folder =
            letter <= 'G' ? env_.get(std::string("INNINGLEDGER_DRIVE_") + letter) : std::string();
        if (folder.empty()) {
            throw RuntimeError(err::DiskNotReady,
                               std::string("drive ") + letter + ": is not ready (no folder set)");
        }
        return resolveInFolder(store_, name, std::move(folder), name.substr(2), findLast);
    }
    return resolveInFolder(store_, name, dataFolder_, name, findLast);
}

bool Files::probe(std::string_view name) const {
    return store_.present(hostPath(name));
}

bool Files::opensForReading(std::string_view name) const noexcept {
    try {
        return probe(name);
    } catch (...) {
        return false;
    }
}

// A file that is read is looked for under its spelling first, and found without regard to
// case (hostPath) only where it is not there: the look before it is then the one the reading
// makes anyway. Where the spelling is there, it is what hostPath finds too.
std::string Files::readWhole(std::string_view name, std::size_t limit) const {
    const std::string spelled = hostPathOf(name, false);
    try {
        return store_.read(spelled, limit);
    } catch (const RuntimeError& e) {
        const std::string found = e.number() == err::FileNotFound ? hostPath(name) : spelled;
        if (found == spelled) {
            throw;
        }
        return store_.read(found, limit);
    }
}

void Files::replaceWhole(std::string_view name, const std::string& bytes) {
    store_.replace(hostPath(name), bytes);
}

void Files::replaceIfUnchanged(std::string_view name, const std::string& readBytes,
                               const std::string& bytes) {
    const std::string path = hostPath(name);
    auto held = store_.lockFolderOf(path);
    if (!store_.present(path) || store_.read(path, ReadLimit) != readBytes) {
        throw RuntimeError(err::PermissionDenied,
                           "file " + std::string(name) +
                               " was changed by another copy of Inningledger since it was read; "
                               "nothing was saved");
    }
    store_.replace(path, bytes);
}

std::unique_ptr<FolderLock> Files::lock(std::string_view name) {
    return store_.lockFolderOf(hostPathOf(name, false)); // its folder is what counts
}

void Files::remove(std::string_view name) {
    store_.remove(hostPath(name));
}

std::unique_ptr<StoredFile> Files::open(std::string_view name) {
    return store_.open(hostPath(name));
}

std::unique_ptr<StoredFile> Files::openIfPresent(std::string_view name) {
    const std::string spelled = hostPathOf(name, false);
    if (std::unique_ptr<StoredFile> file = store_.openExisting(spelled)) {
        return file;
    }
    const std::string found = hostPath(name);
    return found != spelled ? store_.openExisting(found) : nullptr;
}

void Files::link(std::string_view from, std::string_view to) {
    store_.link(hostPath(from), hostPath(to));
}

void Files::writeFile(std::string_view name, const std::string& bytes) {
    store_.writeFile(hostPath(name), bytes);
}

void Files::rename(std::string_view from, std::string_view to) {
    store_.rename(hostPath(from), hostPath(to));
}

void Files::syncFolder(std::string_view name) {
    store_.syncFolder(hostPath(name));
}

void Files::makeFolder(std::string_view name) {
    store_.makeFolder(hostPath(name));
}

bool Files::hasEntry(std::string_view name) const {
    try {
        return store_.hasEntry(hostPath(name));
    } catch (const RuntimeError&) {
        return false;
    }
}

void Files::checkReplaceable(std::string_view name) {
    store_.checkReplaceable(hostPath(name));
}

std::vector<std::string> Files::namesBeside(std::string_view name) {
    const std::string path = hostPath(name);
    auto slash = path.rfind('/');
    std::vector<std::string> names =
        store_.entryNames(slash == std::string::npos ? std::string() : path.substr(0, slash));
    for (std::string& entry : names) {
        entry = nameBeside(name, entry);
    }
    return names;
}

std::string_view lastNamePart(std::string_view name) {
    auto separator = name.find_last_of("\\:/");
    return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

std::string plainFileName(std::string_view name) {
    std::string_view part = trimTrailingBlanks(lastNamePart(name));
    auto dot = part.rfind('.');
    if (dot == std::string_view::npos) {
        return std::string(part);
    }
    return std::string(trimTrailingBlanks(part.substr(0, dot))).append(part.substr(dot));
}

std::string nameBeside(std::string_view name, std::string_view sibling) {
    auto separator = name.find_last_of("\\:/");
    std::string folder(separator == std::string_view::npos ? std::string_view()
                                                           : name.substr(0, separator + 1));
    return folder + std::string(sibling);
}

} // namespace il

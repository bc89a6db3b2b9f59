#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il {

struct Services;

// What the file check works on. `drive` and `path` keep their values from one check to the
// next within a program's run; the caller may empty them first.
struct FileCheck {
    std::string name;      // the full name tried next (drive + path + base + extension)
    std::string base;      // e.g. "tlx01", or a team's first 8 characters
    std::string extension; // e.g. ".dat", ".TEM"
    std::string drive;     // the prefix found or given: empty, a search-path folder, or "B:"
    std::string path;      // a subdirectory path such as "\ddd\", or empty
};

// Finds the file: the name as it stands, then the folders of the search path, then drive B,
// then by asking the user for the drive and path. Returns once the file opens for reading,
// with name, drive and path set to what worked. After three failed answers it shows the
// three-strikes message and hands over to HQMAIN (it does not return).
void findDataFile(Services& sv, FileCheck& check);

// The folders of a search path, at most 20, empty entries dropped. Entries are separated by
// ";" and by ":" (the host's separator), except that a ":" right after a single letter at the
// start of an entry is a drive colon, unless a "/" follows it: "C:\;C:\DATA" is two entries,
// and so is "/usr/bin:/bin".
std::vector<std::string> splitSearchPath(std::string_view searchPath);

// Normalises a typed subdirectory path: "ddd" and "\ddd" become "\ddd\", "ddd\" and "\"
// become empty, a path of two levels stays as typed.
std::string normaliseSubdirectory(const std::string& typed);

} // namespace il

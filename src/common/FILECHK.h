#pragma once

#include <string>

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
void FILECHK(Services& sv, FileCheck& check);

// Normalises a typed subdirectory path: "ddd" and "\ddd" become "\ddd\", "ddd\" and "\"
// become empty, a path of two levels stays as typed.
std::string normaliseSubdirectory(const std::string& typed);

} // namespace il

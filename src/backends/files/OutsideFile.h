#pragma once

#include <cstddef>
#include <string>

namespace il {

// A file from outside the league that a command reads whole (a spreadsheet to import), by
// its host path. It must be a regular file, and that is looked at before a byte is read: a
// device (/dev/zero would never end), a named pipe or a folder is refused with RuntimeError
// 75, and the open itself never waits. A file longer than `limit` bytes is refused with 63,
// and no more than `limit` + 1 bytes are ever read, however the file grows meanwhile. Absent:
// 53; unreadable: 70.
std::string readOutsideFile(const std::string& path, std::size_t limit);

} // namespace il

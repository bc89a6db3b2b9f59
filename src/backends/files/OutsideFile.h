#pragma once

#include <cstddef>
#include <string>

namespace il {

// A file from outside the league that a command reads whole (a spreadsheet to import), by
// its host path: a regular file, or any stream that can be read, such as a pipe ("<(...)" in
// a shell, a named pipe) or a device. The open itself never waits (a named pipe with no
// writer reads as empty). A folder is refused with RuntimeError 75. More than `limit` bytes
// are refused with 63, and no more than `limit` + 1 bytes are ever read, however long the
// stream runs (/dev/zero costs the limit, not for ever). Absent: 53; unreadable: 70.
std::string readOutsideFile(const std::string& path, std::size_t limit);

// Writes a file outside the league (an export) by its host path, so that a failure half way
// (a full disk) leaves what was there whole: the bytes go into a new file beside it, which is
// synced and renamed over it. The file keeps its permissions (a new one gets those the umask
// leaves of 0666); a symbolic link is kept, and the file it leads to replaced. Where a
// device or a pipe stands (/dev/stdout, /dev/null) the bytes are written to it, as there is
// nothing to replace. A failure raises a RuntimeError naming the path, and the new file is
// removed.
void writeOutsideFile(const std::string& path, const std::string& bytes);

} // namespace il

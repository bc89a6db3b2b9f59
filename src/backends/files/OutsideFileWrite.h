#pragma once

#include <string>

namespace il {

// A file outside the league that a command writes whole (a file of games to keep): the bytes
// go into a file beside it, are flushed, and renamed over `path`, so that a reader (or a copy
// killed half way) sees the old file or the new one, never a part. RuntimeError with the
// host's reason when it cannot be written; the file beside it is taken away again.
void writeOutsideFile(const std::string& path, const std::string& bytes);

} // namespace il

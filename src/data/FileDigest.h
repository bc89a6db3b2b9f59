#pragma once

#include <string>
#include <string_view>

namespace il {

// A short digest of a file's bytes (64-bit FNV-1a, 16 hex digits), to tell which version of a
// file is on the disk without keeping the version itself.
std::string fileDigest(std::string_view bytes);

} // namespace il

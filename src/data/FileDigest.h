#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace il {

// A short digest of a file's bytes (64-bit FNV-1a, 16 hex digits), to tell which version of a
// file is on the disk without keeping the version itself.
std::string fileDigest(std::string_view bytes);

// The digests of two files at once (a file before a change and after it), each the one
// fileDigest gives: the digest takes one multiplication a byte, each waiting for the last, so
// two worked out side by side take little longer than one.
std::pair<std::string, std::string> fileDigests(std::string_view a, std::string_view b);

} // namespace il

#pragma once

#include <cstddef>
#include <string_view>

#include "data/Json.h"

namespace il::domain {

// The game journal as text: one JSON object a line, its texts in UTF-8. What is read back is
// held to limits, since the file lies beside the data files where anyone may change it: a
// line holds one game of at most 80 players (some 25 KB) nested four deep.
inline constexpr JsonLimits JournalLineLimits{std::size_t{256} << 10, 8};
inline constexpr std::size_t JournalFileLimit = std::size_t{32} << 20;

// Marks a line as written in UTF-8: "encoding": "UTF-8". Lines without the mark come from
// versions that wrote the texts as the team file holds them, in code page 437 bytes.
void markUtf8(Json& line);

// One line of the journal as JSON, its texts in UTF-8: a marked line must be UTF-8; an
// unmarked one is read through the code page. A line longer or deeper than the limits, or
// not JSON, throws std::runtime_error saying why.
Json readJournalLine(std::string_view line);

} // namespace il::domain

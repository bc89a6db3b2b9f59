#pragma once

#include <string>

namespace il {

// What a print run holds, as the programs name it in the PC character set ("box score
// TIGERS vs BEARS"), made into UTF-8 for the places outside that show it: control characters
// become blanks, runs of blanks one blank, none at either end.
std::string runTitleText(const std::string& pcText);

// The title as part of a file name: as above, with the characters that file systems or
// their users trip over ('/', '\', ':', '*', '?', '"', '<', '>', '|') made '_', and at most
// MostFileNameBytes long, cut between characters.
std::string runTitleFileNamePart(const std::string& pcText);
inline constexpr std::size_t MostFileNameBytes = 120;

} // namespace il

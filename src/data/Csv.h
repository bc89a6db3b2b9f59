#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il {

// Comma-separated values as spreadsheets write them (RFC 4180): fields separated by commas,
// records by CR LF (a lone LF is taken too); a field holding a comma, a quote or a line break
// is quoted, with its quotes doubled.
using CsvRecord = std::vector<std::string>;

std::string csvField(std::string_view text);
// One record with its CR LF.
std::string csvLine(const CsvRecord& fields);

// Parses a whole text into records. A byte-order mark at the start is skipped; a quote
// that is never closed throws std::runtime_error naming the line it opened on. Empty lines
// give no record. `lineOf` (when given) receives the line number each record started on.
std::vector<CsvRecord> parseCsv(std::string_view text, std::vector<int>* lineOf = nullptr);

} // namespace il

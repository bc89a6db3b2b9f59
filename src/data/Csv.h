#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il {

// Comma-separated values as spreadsheets write them (RFC 4180): fields separated by commas,
// records by CR LF (a lone LF is taken too); a field holding a comma, a quote or a line break
// is quoted, with its quotes doubled.
//
// A spreadsheet takes a cell that begins with "=", "+", "-", "@", a tab or a carriage return
// for a formula, so a name such as "=1+1" would be worked out (or worse, call out) when the
// file is opened. Such a field is written with an apostrophe before it, which spreadsheets
// show as text, and read back without it; a plain number ("-3", "+2.5") is a number, not a
// formula, and is written as it is (read back, "'-3" is "-3"). A field that itself begins with
// apostrophes before one of those characters gets one more, so that every field reads back as
// it was written.
using CsvRecord = std::vector<std::string>;

// The field as written for a spreadsheet (with the apostrophe where one is needed), and back.
std::string spreadsheetText(std::string_view text);
std::string textFromSpreadsheet(std::string_view field);

// The field as a CSV field, in its spreadsheet text and quoted where needed.
std::string csvField(std::string_view text);
// One record with its CR LF.
std::string csvLine(const CsvRecord& fields);

// Parses a whole text into records, each field as it was before spreadsheetText. A byte-order
// mark at the start is skipped; a quote that is never closed throws std::runtime_error naming
// the line it opened on. Empty lines give no record. `lineOf` (when given) receives the line number
// each record started on.
std::vector<CsvRecord> parseCsv(std::string_view text, std::vector<int>* lineOf = nullptr);

} // namespace il

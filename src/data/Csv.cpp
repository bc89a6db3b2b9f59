/*
 * Turns records into CSV text and back, with two layers in each direction. Writing first adds the
 * apostrophe guard and then the quoting; parsing undoes the quoting character by character and
 * strips the guard when a field ends. Both directions rely on the same test for a formula start,
 * which is what keeps them inverse to each other.
 */
#include "data/Csv.h"

#include <stdexcept>

namespace il {

namespace {

constexpr char FormulaGuard = '\'';

bool startsFormula(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number a spreadsheet reads as a number: an optional sign, digits, and a point with digits.
bool plainNumber(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    const std::size_t digits = at;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    // At least one digit must come before the point, so "-" and "-.5" are not plain numbers and
    // get the guard.
    if (at == digits) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = ++at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        if (at == fraction) {
            return false;
        }
    }
    return at == text.size();
}

// The first character after any apostrophes would start a formula.
bool formulaAfterGuards(std::string_view text) {
    std::size_t first = text.find_first_not_of(FormulaGuard);
    return first != std::string_view::npos && startsFormula(text[first]);
}

// The field would be taken for a formula, or begins with apostrophes before such a field.
bool needsGuard(std::string_view text) {
    // The apostrophe test comes first so that the text "'-3" is written as "''-3"; unguarded, it
    // would read back as "-3".
    return formulaAfterGuards(text) && (text.front() == FormulaGuard || !plainNumber(text));
}

} // namespace

std::string spreadsheetText(std::string_view text) {
    return needsGuard(text) ? FormulaGuard + std::string(text) : std::string(text);
}

std::string textFromSpreadsheet(std::string_view field) {
    // Whatever spreadsheetText guarded loses its guard; so does a number a person guarded.
    if (!field.empty() && field.front() == FormulaGuard && formulaAfterGuards(field.substr(1))) {
        // Takes off one apostrophe only, the one spreadsheetText added; any others belong to the
        // text.
        field.remove_prefix(1);
    }
    return std::string(field);
}

std::string csvField(std::string_view raw) {
    const std::string text = spreadsheetText(raw);
    // Tested on the guarded text, so the apostrophe ends up inside the quotes: =1,2 becomes
    // "'=1,2".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string csvLine(const CsvRecord& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) {
            line += ',';
        }
        line += csvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

std::vector<CsvRecord> parseCsv(std::string_view text, std::vector<int>* lineOf) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    bool quoted = false;
    bool any = false; // the record has a character or a separator
    int line = 1;
    int recordLine = 1;
    int quoteLine = 1;
    auto endField = [&] {
        record.push_back(textFromSpreadsheet(field));
        field.clear();
    };
    auto endRecord = [&] {
        // An empty line leaves any false and adds nothing, while "a," has set it and gives two
        // fields, the second empty.
        if (any) {
            endField();
            records.push_back(std::move(record));
            if (lineOf) {
                lineOf->push_back(recordLine);
            }
        }
        record.clear();
        field.clear();
        any = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one quote and the field stays open; the extra step of
                // i keeps the second from closing it.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Line feeds inside quotes belong to the field but still count, so the line
                // numbers of later records stay right.
                line += c == '\n';
                field += c;
            }
            continue;
        }
        if (!any) {
            recordLine = line;
        }
        if (c == '"') {
            quoted = true;
            quoteLine = line;
            // Set here so that a line holding just "" still gives a record with one empty field.
            any = true;
        } else if (c == ',') {
            endField();
            // Leaves a CR LF pair to its LF, so it ends one record and counts one line; a lone CR
            // ends the record itself.
            any = true;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else if (c == '\n' || c == '\r') {
            endRecord();
            ++line;
        } else {
            field += c;
            any = true;
        }
    }
    if (quoted) {
        throw std::runtime_error("a quote opened on line " + std::to_string(quoteLine) +
                                 " is never closed");
    }
    // Stores a last record that has no line end; after a final line break any is false and nothing
    // is added.
    endRecord();
    return records;
}

} // namespace il

#include "data/Csv.h"

#include <stdexcept>

namespace il {

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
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
    auto endRecord = [&] {
        if (any) {
            record.push_back(std::move(field));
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
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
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
            any = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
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
    endRecord();
    return records;
}

} // namespace il

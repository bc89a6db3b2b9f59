#include "domain/journal/JournalEnd.h"

#include <algorithm>
#include <cstring>

#include "services/FileStore.h"

namespace il::domain {

namespace {

// A read from the end that holds a whole line of a full roster (about 15 KB, at most some
// 18 KB with every count at two digits) and the end of line before it; a longer line is found
// by reading further back.
constexpr std::int64_t FirstRead = 20 * 1024;

// Where the last end of line before `before` stands in `text`; npos where there is none.
std::size_t lastEndOfLine(const std::string& text, std::size_t before) {
    const void* at = ::memrchr(text.data(), '\n', before);
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data())
              : std::string::npos;
}

} // namespace

JournalEnd readJournalEnd(StoredFile& journal) {
    JournalEnd end;
    end.size = journal.size();
    std::int64_t want = std::min(end.size, FirstRead);
    for (;;) {
        const std::int64_t from = end.size - want;
        std::string tail = journal.readAt(from, static_cast<std::size_t>(want));
        // The last end of line closes the last whole line; the one before it opens it.
        auto close = lastEndOfLine(tail, tail.size());
        if (close == std::string::npos) {
            if (from == 0) {
                end.wholeEnd = 0; // no whole line at all
                return end;
            }
            want = std::min(end.size, want * 2);
            continue;
        }
        auto open = lastEndOfLine(tail, close);
        if (open == std::string::npos && from > 0) {
            want = std::min(end.size, want * 2);
            continue;
        }
        const std::size_t start = open == std::string::npos ? 0 : open + 1;
        end.wholeEnd = from + static_cast<std::int64_t>(close) + 1;
        end.lastLineStart = from + static_cast<std::int64_t>(start);
        // The line kept in the buffer it was read into, not copied out of it.
        tail.resize(close);
        tail.erase(0, start);
        end.lastLine = std::move(tail);
        return end;
    }
}

bool looksWhole(std::string_view line) {
    if (line.size() < 2 || line.front() != '{' || line.back() != '}') {
        return false;
    }
    std::string open; // the brackets not yet closed, innermost last
    bool inText = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inText) {
            if (c == '\\') {
                ++i; // the escaped character
            } else if (c == '"') {
                inText = false;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                return false; // a control character is never in a string of the journal
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            open.push_back(c);
        } else if (c == '}' || c == ']') {
            if (open.empty() || open.back() != (c == '}' ? '{' : '[')) {
                return false;
            }
            open.pop_back();
            if (open.empty() && i + 1 != line.size()) {
                return false; // something after the line's object
            }
        }
    }
    return !inText && open.empty();
}

std::string teamOfLine(std::string_view line) {
    constexpr std::string_view Key = "\"team\":\"";
    auto at = line.find(Key);
    if (at == std::string_view::npos) {
        return {};
    }
    at += Key.size();
    auto end = line.find('"', at);
    return end == std::string_view::npos ? std::string() : std::string(line.substr(at, end - at));
}

} // namespace il::domain

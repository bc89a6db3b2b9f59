#include "data/Json.h"

#include <limits>
#include <stdexcept>

namespace il {

namespace {

// The library's message without its "[json.exception.parse_error.101] " tag.
std::string reasonOf(const Json::exception& e) {
    std::string_view what = e.what();
    if (auto tagEnd = what.find("] ");
        !what.empty() && what.front() == '[' && tagEnd != std::string_view::npos) {
        what.remove_prefix(tagEnd + 2);
    }
    return std::string(what);
}

// True when an array or object of `text` opens more than `depth` deep, counted outside the
// strings. Up to the parser's first error the text is JSON, so the count is the parser's own:
// when it finds nothing too deep, the parser's depth check cannot fire either.
bool opensDeeperThan(std::string_view text, int depth) {
    int open = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++open > depth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --open;
        }
    }
    return false;
}

} // namespace

Json readJson(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.bytes) {
        throw std::runtime_error("longer than " + std::to_string(limits.bytes) + " bytes");
    }
    // The callback sees each array or object start with the depth of the value holding it.
    const Json::parser_callback_t depthLimit = [&limits](int depth, Json::parse_event_t event,
                                                         Json&) {
        const bool opens =
            event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
        if (opens && depth + 1 > limits.depth) {
            throw std::runtime_error("values nested more than " + std::to_string(limits.depth) +
                                     " deep");
        }
        return true;
    };
    try {
        // The parser without a callback builds the same value several times faster; the one
        // with it stops where the text first opens too deep, with the parser's own message.
        if (!opensDeeperThan(text, limits.depth)) {
            return Json::parse(text);
        }
        return Json::parse(text, depthLimit);
    } catch (const Json::exception& e) {
        throw std::runtime_error(reasonOf(e));
    }
}

int wholeNumber(const Json& value, std::string_view what) {
    constexpr auto Largest = static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max());
    // The parser stores 7 as unsigned and -7 as signed. is_number_integer() is true of both, so
    // the unsigned test comes first.
    if (value.is_number_unsigned()) {
        if (value.get<Json::number_unsigned_t>() <= Largest) {
            return static_cast<int>(value.get<Json::number_unsigned_t>());
        }
    } else if (value.is_number_integer()) {
        const auto n = value.get<Json::number_integer_t>();
        if (n >= std::numeric_limits<int>::min()) {
            return static_cast<int>(n);
        }
    }
    const std::string shown = value.is_number() ? value.dump() : std::string(value.type_name());
    throw std::runtime_error(std::string(what) + " is not a whole number (" + shown + ")");
}

} // namespace il

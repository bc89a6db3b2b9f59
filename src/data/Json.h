#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace il {

// The JSON of the files the system writes beside the described ones (the game journal, the
// exports). Objects keep their keys sorted, so the same value always gives the same text;
// dump() gives one line without blanks and throws on a string that is not UTF-8.
using Json = nlohmann::json;

// What a reader of JSON from outside takes at most: a text of `bytes` and values nested
// `depth` deep (the outermost value is depth 1).
struct JsonLimits {
    std::size_t bytes;
    int depth;
};

// One JSON text from outside (blanks allowed around it). A text longer or deeper than the
// limits, one that is not JSON and one whose strings are not UTF-8 are refused with
// std::runtime_error saying why. Its values nested to any depth are read without recursion.
Json readJson(std::string_view text, const JsonLimits& limits);

// The whole number a JSON value holds; std::runtime_error naming `what` for anything else
// (a string, a fraction, a number outside int).
int wholeNumber(const Json& value, std::string_view what);

} // namespace il

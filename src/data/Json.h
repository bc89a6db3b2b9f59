#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace il {

// A small JSON value for the files the system writes beside the described ones (the game
// journal, exports): null, true/false, numbers, strings, arrays and objects. Objects keep
// their keys sorted, so the same value always gives the same text.
class Json {
  public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json>;

    Json() = default; // null
    Json(bool b) : value_(b) {}
    Json(int n) : value_(static_cast<double>(n)) {}
    Json(long n) : value_(static_cast<double>(n)) {}
    Json(double n) : value_(n) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(Array a) : value_(std::move(a)) {}
    Json(Object o) : value_(std::move(o)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }

    // Typed reads; a value of another kind throws std::runtime_error naming what was wanted.
    bool boolean() const;
    double number() const;
    int integer() const; // a number that is a whole value
    const std::string& string() const;
    const Array& array() const;
    const Object& object() const;
    // A member of an object; a missing one throws.
    const Json& operator[](const std::string& key) const;
    bool has(const std::string& key) const;

    // One line of JSON, no blanks.
    std::string dump() const;
    // Parses a whole text (blanks allowed around it); throws std::runtime_error on bad JSON.
    static Json parse(std::string_view text);

    friend bool operator==(const Json&, const Json&) = default;

  private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

// A string as a JSON string literal, quotes included.
std::string jsonQuoted(std::string_view text);

} // namespace il

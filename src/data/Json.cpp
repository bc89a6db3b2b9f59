#include "data/Json.h"

#include "services/Utf8.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace il {

namespace {

[[noreturn]] void bad(const std::string& what) {
    throw std::runtime_error("JSON: " + what);
}

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    Json document() {
        Json v = value();
        blanks();
        if (pos_ != text_.size()) {
            bad("text after the value at " + std::to_string(pos_));
        }
        return v;
    }

  private:
    void blanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }
    char peek() {
        blanks();
        if (pos_ >= text_.size()) {
            bad("unexpected end");
        }
        return text_[pos_];
    }
    void expect(char c) {
        if (peek() != c) {
            bad(std::string("expected '") + c + "' at " + std::to_string(pos_));
        }
        ++pos_;
    }
    bool word(std::string_view w) {
        if (text_.substr(pos_, w.size()) == w) {
            pos_ += w.size();
            return true;
        }
        return false;
    }

    Json value() {
        char c = peek();
        if (c == '{') {
            return object();
        }
        if (c == '[') {
            return array();
        }
        if (c == '"') {
            return Json(string());
        }
        if (word("true")) {
            return Json(true);
        }
        if (word("false")) {
            return Json(false);
        }
        if (word("null")) {
            return Json();
        }
        return number();
    }

    Json object() {
        expect('{');
        Json::Object o;
        if (peek() == '}') {
            ++pos_;
            return Json(std::move(o));
        }
        for (;;) {
            if (peek() != '"') {
                bad("expected a key at " + std::to_string(pos_));
            }
            std::string key = string();
            expect(':');
            o[key] = value();
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect('}');
            return Json(std::move(o));
        }
    }

    Json array() {
        expect('[');
        Json::Array a;
        if (peek() == ']') {
            ++pos_;
            return Json(std::move(a));
        }
        for (;;) {
            a.push_back(value());
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect(']');
            return Json(std::move(a));
        }
    }

    std::string string() {
        expect('"');
        std::string out;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (static_cast<unsigned char>(c) < 0x20) {
                bad("control character in a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) {
                bad("unexpected end in a string");
            }
            char e = text_[pos_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                out += unicodeEscape();
                break;
            default:
                bad("bad escape");
            }
        }
        if (pos_ >= text_.size()) {
            bad("unterminated string");
        }
        ++pos_;
        return out;
    }

    unsigned hex4() {
        if (pos_ + 4 > text_.size()) {
            bad("short \\u escape");
        }
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            char h = text_[pos_++];
            v <<= 4;
            if (h >= '0' && h <= '9') {
                v |= static_cast<unsigned>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                v |= static_cast<unsigned>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                v |= static_cast<unsigned>(h - 'A' + 10);
            } else {
                bad("bad \\u escape");
            }
        }
        return v;
    }

    std::string unicodeEscape() {
        unsigned c = hex4();
        if (c >= 0xD800 && c <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
            pos_ += 2;
            unsigned low = hex4();
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        }
        std::string out;
        appendUtf8(out, c);
        return out;
    }

    Json number() {
        std::size_t start = pos_;
        if (pos_ < text_.size() && text_[pos_] == '-') {
            ++pos_;
        }
        while (pos_ < text_.size() &&
               ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.' ||
                text_[pos_] == 'e' || text_[pos_] == 'E' || text_[pos_] == '+' ||
                text_[pos_] == '-')) {
            ++pos_;
        }
        std::string digits(text_.substr(start, pos_ - start));
        if (digits.empty() || digits == "-") {
            bad("expected a value at " + std::to_string(start));
        }
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(digits, &used);
        } catch (const std::exception&) {
            bad("bad number '" + digits + "'");
        }
        if (used != digits.size()) {
            bad("bad number '" + digits + "'");
        }
        return Json(v);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

bool Json::boolean() const {
    if (auto* b = std::get_if<bool>(&value_)) {
        return *b;
    }
    bad("expected true or false");
}

double Json::number() const {
    if (auto* d = std::get_if<double>(&value_)) {
        return *d;
    }
    bad("expected a number");
}

int Json::integer() const {
    double d = number();
    if (std::floor(d) != d || std::abs(d) > 2e9) {
        bad("expected a whole number");
    }
    return static_cast<int>(d);
}

const std::string& Json::string() const {
    if (auto* s = std::get_if<std::string>(&value_)) {
        return *s;
    }
    bad("expected a string");
}

const Json::Array& Json::array() const {
    if (auto* a = std::get_if<Array>(&value_)) {
        return *a;
    }
    bad("expected an array");
}

const Json::Object& Json::object() const {
    if (auto* o = std::get_if<Object>(&value_)) {
        return *o;
    }
    bad("expected an object");
}

const Json& Json::operator[](const std::string& key) const {
    const Object& o = object();
    auto it = o.find(key);
    if (it == o.end()) {
        bad("no member \"" + key + "\"");
    }
    return it->second;
}

bool Json::has(const std::string& key) const {
    return isObject() && object().count(key) != 0;
}

std::string jsonQuoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned char>(c));
                out += esc;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string Json::dump() const {
    struct Dumper {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const {
            if (std::floor(d) == d && std::abs(d) < 1e15) {
                return std::to_string(static_cast<long long>(d));
            }
            char text[32];
            std::snprintf(text, sizeof text, "%.10g", d);
            return text;
        }
        std::string operator()(const std::string& s) const { return jsonQuoted(s); }
        std::string operator()(const Array& a) const {
            std::string out = "[";
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) {
                    out += ',';
                }
                out += a[i].dump();
            }
            out += ']';
            return out;
        }
        std::string operator()(const Object& o) const {
            std::string out = "{";
            bool first = true;
            for (const auto& [k, v] : o) {
                if (!first) {
                    out += ',';
                }
                out += jsonQuoted(k);
                out += ':';
                out += v.dump();
                first = false;
            }
            out += '}';
            return out;
        }
    };
    return std::visit(Dumper{}, value_);
}

Json Json::parse(std::string_view text) {
    return Parser(text).document();
}

} // namespace il

#pragma once

#include <cstdint>
#include <string>

namespace il {

// One key as the keyboard service hands it over: nothing, one character of the
// PC character set, or an extended key (code 0 followed by a scan code).
class Key {
  public:
    constexpr Key() = default;
    static constexpr Key character(std::uint8_t code) { return Key(Kind::Character, code); }
    static constexpr Key extended(std::uint8_t scan) { return Key(Kind::Extended, scan); }

    constexpr bool empty() const { return kind_ == Kind::None; }
    constexpr bool isCharacter() const { return kind_ == Kind::Character; }
    constexpr bool isExtended() const { return kind_ == Kind::Extended; }
    // Character code; 0 for an extended key (its first byte), as the old keyboard gave it.
    constexpr std::uint8_t code() const { return kind_ == Kind::Character ? value_ : 0; }
    constexpr std::uint8_t scan() const { return kind_ == Kind::Extended ? value_ : 0; }
    constexpr bool is(char c) const {
        return isCharacter() && value_ == static_cast<std::uint8_t>(c);
    }

    // The key as text: "" / one character / "\0" + scan code.
    std::string text() const {
        switch (kind_) {
        case Kind::None:
            return {};
        case Kind::Character:
            return std::string(1, static_cast<char>(value_));
        case Kind::Extended:
            return std::string{'\0', static_cast<char>(value_)};
        }
        return {};
    }

    friend constexpr bool operator==(Key, Key) = default;

  private:
    enum class Kind : std::uint8_t { None, Character, Extended };
    constexpr Key(Kind kind, std::uint8_t value) : kind_(kind), value_(value) {}
    Kind kind_ = Kind::None;
    std::uint8_t value_ = 0;
};

namespace keys {
inline constexpr Key Enter = Key::character(13);
inline constexpr Key Esc = Key::character(27);
inline constexpr Key Tab = Key::character(9);
inline constexpr Key Backspace = Key::character(8);
inline constexpr Key Space = Key::character(32);
inline constexpr Key F1 = Key::extended(59);
inline constexpr Key F2 = Key::extended(60);
inline constexpr Key F9 = Key::extended(67);
inline constexpr Key F10 = Key::extended(68);
inline constexpr Key Home = Key::extended(71);
inline constexpr Key Up = Key::extended(72);
inline constexpr Key PgUp = Key::extended(73);
inline constexpr Key Left = Key::extended(75);
inline constexpr Key Right = Key::extended(77);
inline constexpr Key End = Key::extended(79);
inline constexpr Key Down = Key::extended(80);
inline constexpr Key PgDn = Key::extended(81);
inline constexpr Key Insert = Key::extended(82);
inline constexpr Key Delete = Key::extended(83);
inline constexpr Key ShiftTab = Key::extended(15);
} // namespace keys

} // namespace il

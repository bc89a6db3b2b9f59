#include "services/CodePage437.h"

#include "services/CodePage437Table.h"

namespace il::cp437 {

namespace {
constexpr int FirstHighCode = 128;
} // namespace

char32_t toUnicode(std::uint8_t code) {
    return Glyphs[code];
}

std::optional<std::uint8_t> fromUnicode(char32_t typed) {
    if (typed >= U' ' && typed <= U'~') {
        return static_cast<std::uint8_t>(typed);
    }
    for (int code = FirstHighCode; code < static_cast<int>(Glyphs.size()); ++code) {
        if (Glyphs[static_cast<std::size_t>(code)] == typed) {
            return static_cast<std::uint8_t>(code);
        }
    }
    for (const Alias& alias : TypedAliases) {
        if (alias.typed == typed) {
            return alias.code;
        }
    }
    return std::nullopt;
}

} // namespace il::cp437

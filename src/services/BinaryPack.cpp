// The byte forms of record fields: blank-padded text, 2-byte integers and 4-byte singles.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/Errors.h"
#include "services/RecordFile.h"

namespace il {

// Both fill the field in place: its size never changes, so no replace (and no reallocation)
// is needed; `move` keeps a text that overlaps the field intact.
void setLeft(std::string& field, std::string_view text) {
    std::size_t n = std::min(field.size(), text.size());
    std::char_traits<char>::move(field.data(), text.data(), n);
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), ' ');
}

void setRight(std::string& field, std::string_view text) {
    if (text.size() >= field.size()) {
        setLeft(field, text);
        return;
    }
    std::size_t pad = field.size() - text.size();
    std::char_traits<char>::move(field.data() + pad, text.data(), text.size());
    std::fill(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(pad), ' ');
}

std::string packInt(std::int16_t value) {
    auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

std::int16_t unpackInt(std::string_view bytes) {
    if (bytes.size() < 2) {
        throw RuntimeError(err::IllegalFunctionCall, "an integer takes 2 bytes");
    }
    auto low = static_cast<std::uint8_t>(bytes[0]);
    auto high = static_cast<std::uint8_t>(bytes[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

namespace {
constexpr int ExponentBias = 128;
constexpr int MantissaBits = 24; // with the implied leading 1
} // namespace

std::string packSingle(float value) {
    if (!std::isfinite(value)) {
        throw RuntimeError(err::Overflow, "a single must be a finite number");
    }
    // value = fraction * 2^exponent with 0.5 <= |fraction| < 1: the 0.1mmm... form. Every
    // float has at most 24 significant bits, so the scaled fraction is exact.
    int exponent = 0;
    double fraction = std::frexp(static_cast<double>(std::fabs(value)), &exponent);
    int biased = exponent + ExponentBias;
    if (fraction == 0.0 || biased <= 0) {
        return std::string(4, '\0'); // zero, or too small to hold: zero
    }
    if (biased > 255) {
        throw RuntimeError(err::Overflow, "the number is too large for a single");
    }
    auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, MantissaBits));
    std::uint32_t top = (mantissa >> 16) & 0x7F; // the implied 1 gives way to the sign
    if (std::signbit(value)) {
        top |= 0x80;
    }
    return {static_cast<char>(mantissa & 0xFF), static_cast<char>((mantissa >> 8) & 0xFF),
            static_cast<char>(top), static_cast<char>(biased)};
}

float unpackSingle(std::string_view bytes) {
    if (bytes.size() < 4) {
        throw RuntimeError(err::IllegalFunctionCall, "a single takes 4 bytes");
    }
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i]));
    };
    std::uint32_t biased = byte(3);
    if (biased == 0) {
        return 0.0f;
    }
    std::uint32_t mantissa = 0x800000u | ((byte(2) & 0x7F) << 16) | (byte(1) << 8) | byte(0);
    double magnitude = std::ldexp(static_cast<double>(mantissa),
                                  static_cast<int>(biased) - ExponentBias - MantissaBits);
    return static_cast<float>((byte(2) & 0x80) ? -magnitude : magnitude);
}

} // namespace il

/*
 * Builds the set of control texts for one of two printer families, chosen by a single flag, with
 * no state kept between calls.
 */
#include "services/PrinterCodes.h"

#include <initializer_list>
#include <string_view>

namespace il {

namespace {

constexpr char Esc = 27;
constexpr char FormFeed = 12;
constexpr char CondensedPitch = 15;
constexpr char NormalPitch = 18;
constexpr char CancelLine = 24;

// Printer finds the end of a "(" or "&" sequence by its closing capital or "@", so without one the
// text after it would take no columns.
std::string escape(std::string_view rest) {
    return Esc + std::string(rest);
}

// The list carries its own length, so the 0 byte ending underlineOff is kept; a C string would
// stop there.
std::string codes(std::initializer_list<char> bytes) {
    return std::string(bytes);
}

// Laser printers take printer-language escape sequences.
PrinterCodes laserCodes() {
    return {
        .boldOff = escape("(s0B"),
        .boldOn = escape("(s1B"),
        .normalPitch = escape("&k0S"),
        .condensedPitch = escape("&k2S"),
        .underlineOn = escape("&dD"),
        .underlineOff = escape("&d@"),
        .cancelLine = "",
        .formFeed = codes({FormFeed}),
    };
}

// Dot-matrix printers take short escape codes and single control characters.
PrinterCodes dotMatrixCodes() {
    return {
        .boldOff = escape("F"),
        .boldOn = escape("E"),
        .normalPitch = codes({NormalPitch}),
        .condensedPitch = codes({CondensedPitch}),
        .underlineOn = codes({Esc, '-', 1}),
        .underlineOff = codes({Esc, '-', 0}),
        .cancelLine = codes({CancelLine}),
        .formFeed = codes({FormFeed}),
    };
}

} // namespace

PrinterCodes printerCodes(std::int16_t laserPrinter) {
    return laserPrinter != 0 ? laserCodes() : dotMatrixCodes();
}

} // namespace il

#pragma once

#include <array>
#include <cstdint>

#include "services/Colour.h"

namespace il {

class Console;

// The colour roles of the team data base. Every screen of TLX02 names its colours by role;
// the scheme in use (colour or monochrome, switched with F9 in the player form) decides the
// colour number behind each role.
enum class Role : std::uint8_t {
    Fore,
    Back,
    Black,
    ValueFore,
    ValueBack,
    Label,
    Alert,
    BlankField,
    Warning,
    White,
    Laser,
};

// The colour number of each role in the colour scheme (column 0) and the monochrome scheme
// (column 1). Numbers 16 to 31 blink.
inline constexpr std::array<std::array<int, 2>, 11> RoleNumbers = {{
    {15, 15}, // ForeColour
    {1, 0},   // BackColour
    {0, 0},   // BlackColour
    {15, 0},  // ValueForeColour
    {1, 7},   // ValueBackColour
    {2, 15},  // LabelColour
    {12, 15}, // AlertColour
    {11, 15}, // BlankFieldColour
    {4, 0},   // WarningColour
    {7, 7},   // WhiteColour
    {30, 31}, // LaserColour
}};

// The scheme in use: `Monochrome` 0 is the colour scheme, 1 the monochrome one.
class ColourScheme {
  public:
    // The colour-scheme routine: every role takes its number from the column `monochrome`
    // selects.
    void apply(std::int16_t monochrome) { column_ = monochrome == 0 ? 0 : 1; }

    int number(Role role) const {
        return RoleNumbers[static_cast<std::size_t>(role)][static_cast<std::size_t>(column_)];
    }
    Ink ink(Role role) const { return inkFromNumber(number(role)); }
    Colour colour(Role role) const { return colourFromNumber(number(role)); }

    // Sets the console's colours: `fg` on `bg`.
    void use(Console& con, Role fg, Role bg) const;

  private:
    int column_ = 0;
};

} // namespace il

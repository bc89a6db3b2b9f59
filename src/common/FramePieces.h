#pragma once

namespace il {

class Console;

// Frame pieces of the PC character set.
namespace frame {
inline constexpr unsigned char TopLeft = 201;
inline constexpr unsigned char TopRight = 187;
inline constexpr unsigned char BottomLeft = 200;
inline constexpr unsigned char BottomRight = 188;
inline constexpr unsigned char Horizontal = 205;
inline constexpr unsigned char Vertical = 186;
inline constexpr unsigned char TeeDown = 203; // a double T pointing down
inline constexpr unsigned char TeeUp = 202;   // a double T pointing up
} // namespace frame

} // namespace il

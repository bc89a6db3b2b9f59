#pragma once

#include <string>
#include <string_view>

namespace il {

// A team name as typed in the Team Menu, split into the drive, the path and the name.
struct TypedTeamName {
    std::string drive; // the text up to and including the first ":", or empty
    std::string path;  // from the first "\" to the last one, or empty
    std::string name;  // after the path (or the drive), up to a ".", or the whole text
    // The text held a ":", a "." or a "\" (it was split).
    bool split = false;
};

// Splits a typed text (the Team Menu splits it upper-cased for the name and as typed for the
// path). With a "\" the path runs from the first "\" to the last
// and the name follows it; with a ":" the drive is the text up to it; a "." after the name
// ends the name.
TypedTeamName splitTypedName(std::string_view text);

// The text without the blanks at its end (the blank read from under the cursor, and what
// the filling to 14 characters would add anyway).
std::string_view withoutTrailingBlanks(std::string_view text);

// Whether the name can name a team file of its own: it is not blank, not only dots, and
// holds no "/", "\" or ":"; and the drive is empty or one letter and ":".
bool isSafeTeamName(const TypedTeamName& typed);

} // namespace il

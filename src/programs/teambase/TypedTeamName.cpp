/*
 * Splits a typed team name into drive, path and name, and judges whether the parts can be used.
 * Splitting accepts any text and refuses nothing, so isSafeTeamName has to be asked before the
 * parts form a file name.
 */
#include "programs/teambase/TypedTeamName.h"

#include "services/Ascii.h"

namespace il {

namespace {

constexpr auto None = std::string_view::npos;

// The name from `start` up to the first "." after it, or to the end.
std::string nameFrom(std::string_view text, std::size_t start) {
    // A start just past the last character gives an empty name, and without a "." the rest is
    // taken whole.
    std::string_view rest = text.substr(start);
    return std::string(rest.substr(0, rest.find('.')));
}

} // namespace

TypedTeamName splitTypedName(std::string_view text) {
    TypedTeamName typed;
    std::size_t colon = text.find(':');
    std::size_t firstSlash = text.find('\\');
    std::size_t lastSlash = text.rfind('\\');
    std::size_t dot = text.find('.');
    // "B:\AB\TIGERS.TEM" gives drive "B:", path "\AB\" and name "TIGERS". A ":" behind the first
    // "\" yields a drive that isSafeTeamName refuses.
    if (firstSlash != None) {
        typed.path = std::string(text.substr(firstSlash, lastSlash - firstSlash + 1));
        if (colon != None) {
            typed.drive = std::string(text.substr(0, colon + 1));
        }
        typed.name = nameFrom(text, lastSlash + 1);
        typed.split = true;
    } else if (colon != None) {
        typed.drive = std::string(text.substr(0, colon + 1));
        typed.name = nameFrom(text, colon + 1);
        typed.split = true;
    } else if (dot != None) {
        typed.name = std::string(text.substr(0, dot));
        typed.split = true;
    } else {
        typed.name = std::string(text);
    }
    return typed;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view withoutTrailingBlanks(std::string_view text) {
    std::size_t last = text.find_last_not_of(' ');
    return last == None ? std::string_view() : text.substr(0, last + 1);
}

bool isSafeTeamName(const TypedTeamName& typed) {
    std::string_view name = withoutTrailingBlanks(typed.name);
    if (name.find_first_not_of(". ") == None) {
        return false; // blank, or only dots
    }
    // Only "\" separates folders when splitting, so a "/" would pass through unsplit; "A:B:C"
    // leaves "B:C" as the name.
    if (name.find_first_of("/\\:") != None || typed.path.find('/') != None) {
        return false;
    }
    if (!typed.drive.empty() && !(typed.drive.size() == 2 && isAsciiLetter(typed.drive[0]))) {
        return false;
    }
    return true;
}

} // namespace il

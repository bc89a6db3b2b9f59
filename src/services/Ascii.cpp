#include "services/Ascii.h"

namespace il {

std::string toUpperAscii(std::string text) {
    for (char& c : text) {
        c = toUpperAscii(c);
    }
    return text;
}

std::string toLowerAscii(std::string text) {
    for (char& c : text) {
        c = toLowerAscii(c);
    }
    return text;
}

} // namespace il

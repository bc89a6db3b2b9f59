/*
 * Capitalises ASCII letters by subtracting 32 ('a' 97 becomes 'A' 65), whatever the locale.
 */
#include "common/AUPPER.h"

namespace il {

std::string AUPPER(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
    return text;
}

} // namespace il

#pragma once

#include <string>
#include <string_view>

namespace il::domain {

// A text field's text without the blanks that pad and align it.
inline std::string unpadded(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos
               ? std::string()
               : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

} // namespace il::domain

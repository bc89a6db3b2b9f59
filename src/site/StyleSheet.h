#pragma once

#include <string_view>

namespace il::site {

// The site's one style sheet ("style.css"): readable on a phone (the page never wider than
// the screen, a wide table scrolling in its own box), and a print style without the links'
// colours and the navigation.
std::string_view styleSheet();

} // namespace il::site

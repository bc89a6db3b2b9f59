#pragma once

#include <string>
#include <string_view>

#include "site/SiteSettings.h"

namespace il {
class Files;
} // namespace il

namespace il::site {

// A digest (128 bits, in hex) of everything a site is made from: the league list, each team
// file of it and that team's journal (or that it has none), the same of each closed season,
// the player register (or that there is none), the settings, and the program
// that makes the pages (`program`, programMark's), so that publish can tell that a run would
// give the site it made last time. RuntimeError as the files raise it.
std::string inputsDigest(Files& files, const SiteSettings& settings, std::string_view program);

// The running program as the site depends on it: its version and a digest of its own bytes,
// so that a build with other pages does not take an older site for its own.
std::string programMark(std::string_view version);

} // namespace il::site

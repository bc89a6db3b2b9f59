/*
 * Reads variables from the process environment; unset and empty ones look alike.
 */
#include "services/Environment.h"

#include <cstdlib>

namespace il {

std::string ProcessEnvironment::get(const std::string& name) const {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

} // namespace il

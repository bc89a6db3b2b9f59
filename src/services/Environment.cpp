#include "services/Environment.h"

#include <cstdlib>

namespace il {

std::string ProcessEnvironment::get(const std::string& name) const {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

std::string FakeEnvironment::get(const std::string& name) const {
    auto it = vars_.find(name);
    return it == vars_.end() ? std::string() : it->second;
}

} // namespace il

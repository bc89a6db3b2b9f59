/*
 * Looks settings up in a map; a name never set reads as an empty string, just like one set to
 * empty.
 */
#include "support/FakeEnvironment.h"

namespace il {

std::string FakeEnvironment::get(const std::string& name) const {
    auto it = vars_.find(name);
    return it == vars_.end() ? std::string() : it->second;
}

} // namespace il

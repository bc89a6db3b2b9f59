/*
 * Tries the entries of a PATH value from left to right with access().
 */
#include "services/ExecutableSearch.h"

#include <unistd.h>

namespace il {

std::string findExecutable(const std::string& name, const std::string& pathVariable) {
    std::size_t start = 0;
    // For "/a:/b" (size 5) end is 2, then 5; start then becomes 6 and the loop stops.
    while (start <= pathVariable.size()) {
        std::size_t end = pathVariable.find(':', start);
        if (end == std::string::npos) {
            end = pathVariable.size();
        }
        std::string folder = pathVariable.substr(start, end - start);
        if (!folder.empty()) {
            std::string candidate = folder + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return {};
}

} // namespace il

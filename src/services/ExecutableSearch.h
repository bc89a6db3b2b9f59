#pragma once

#include <string>

namespace il {

// The first file called `name` that may be run, looked for in the folders of a PATH value
// (separated by ':', empty entries skipped), as "folder/name"; empty text when none is found.
std::string findExecutable(const std::string& name, const std::string& pathVariable);

} // namespace il

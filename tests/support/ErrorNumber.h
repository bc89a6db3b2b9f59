#pragma once

#include <functional>

#include "services/Errors.h"

namespace il::test {

// The number of the RuntimeError that `action` throws, or 0 when it throws none.
inline int errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace il::test

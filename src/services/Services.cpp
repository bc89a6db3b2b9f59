#include "services/Services.h"

#include "services/Errors.h"

namespace il {

void handOver(const std::string& program) {
    throw HandOver(program);
}

void endSystem() {
    throw SystemEnd();
}

} // namespace il

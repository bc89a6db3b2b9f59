/*
 * Loads shared libraries from paths built on the executable's own folder and looks up their
 * symbols, handing dlerror's text back through `why`.
 */
#include "backends/ModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>

namespace il {

namespace {

// The folder of the running executable (the tests' and the system's alike).
std::string executableFolder() {
    std::array<char, PATH_MAX> path{};
    // readlink writes no terminator, so the string below is cut to the count it returns.
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) {
        return ".";
    }
    std::string exe(path.data(), static_cast<std::size_t>(n));
    return exe.substr(0, exe.rfind('/'));
}

std::string lastError(const std::string& otherwise) {
    const char* why = ::dlerror();
    return why ? std::string(why) : otherwise;
}

} // namespace

void* loadOwnModule(const char* name, std::string& why) {
    const std::string folder = executableFolder();
    why.clear();
    for (const std::string& candidate :
         {folder + "/" + name, folder + "/../" INNINGLEDGER_MODULE_DIR "/" + name}) {
        // RTLD_NOW makes an unresolved symbol fail here, where the next folder can still be tried,
        // and not at a later call.
        if (void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return module;
        }
        why += (why.empty() ? "" : "; ") + lastError(candidate);
    }
    return nullptr;
}

void* moduleSymbol(void* module, const char* symbol, std::string& why) {
    ::dlerror();
    // With older errors dropped just above, a null result can't be explained by a stale message.
    void* found = ::dlsym(module, symbol);
    if (found == nullptr) {
        why = lastError(symbol);
    }
    return found;
}

} // namespace il

#include "backends/printer/PdfPages.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <string>

#include "services/Errors.h"

namespace il {

namespace {

// The folder of the running executable (the tests' and the system's alike).
std::string executableFolder() {
    std::array<char, PATH_MAX> path{};
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) {
        return ".";
    }
    std::string exe(path.data(), static_cast<std::size_t>(n));
    return exe.substr(0, exe.rfind('/'));
}

PdfRenderEntry loadRenderer() {
    const std::string folder = executableFolder();
    std::string tried;
    for (const std::string& candidate :
         {folder + "/" + PdfRenderModule,
          folder + "/../" INNINGLEDGER_MODULE_DIR "/" + PdfRenderModule}) {
        // Kept loaded for the rest of the run: the next print uses it again.
        if (void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* entry = ::dlsym(module, PdfRenderSymbol)) {
                return reinterpret_cast<PdfRenderEntry>(entry);
            }
        }
        const char* why = ::dlerror();
        tried += (tried.empty() ? "" : "; ") + std::string(why ? why : candidate);
    }
    throw RuntimeError(err::DeviceUnavailable,
                       "the PDF printer cannot load its renderer: " + tried);
}

} // namespace

void writePdfPages(const std::vector<PrintedPage>& pages, int fd) {
    static PdfRenderEntry render = loadRenderer();
    std::array<char, 512> message{};
    int result = render(&pages, fd, message.data(), message.size());
    if (result == PdfRenderOk) {
        return;
    }
    throw RuntimeError(result == PdfRenderCairoFailed ? err::DeviceFault
                                                      : errorNumberFromErrno(result),
                       message.data());
}

} // namespace il

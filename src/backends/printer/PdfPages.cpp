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

// The loaded module's entry, or why there is none.
struct Renderer {
    PdfRenderEntry entry = nullptr;
    std::string missing;
};

Renderer loadRenderer() {
    const std::string folder = executableFolder();
    std::string tried;
    for (const std::string& candidate :
         {folder + "/" + PdfRenderModule,
          folder + "/../" INNINGLEDGER_MODULE_DIR "/" + PdfRenderModule}) {
        // Kept loaded for the rest of the run: the next print uses it again.
        if (void* module = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* entry = ::dlsym(module, PdfRenderSymbol)) {
                return {reinterpret_cast<PdfRenderEntry>(entry), {}};
            }
        }
        const char* why = ::dlerror();
        tried += (tried.empty() ? "" : "; ") + std::string(why ? why : candidate);
    }
    return {nullptr, "the PDF printer cannot load its renderer: " + tried};
}

// Looked for once a run: a module that is missing stays missing.
const Renderer& renderer() {
    static const Renderer loaded = loadRenderer();
    return loaded;
}

} // namespace

std::string whyPdfRendererIsMissing() {
    return renderer().missing;
}

void writePdfPages(const std::vector<PrintedPage>& pages, const PdfPageSetup& setup,
                   const std::string& title, int fd) {
    const Renderer& r = renderer();
    if (r.entry == nullptr) {
        throw RuntimeError(err::DeviceUnavailable, r.missing);
    }
    PdfDocument document{&pages, setup, title};
    std::array<char, 512> message{};
    int result = r.entry(&document, fd, message.data(), message.size());
    if (result == PdfRenderOk) {
        return;
    }
    throw RuntimeError(result == PdfRenderCairoFailed ? err::DeviceFault
                                                      : errorNumberFromErrno(result),
                       message.data());
}

} // namespace il

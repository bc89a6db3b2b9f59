#include "backends/printer/PdfPages.h"

#include <array>
#include <string>

#include "backends/ModuleLoader.h"
#include "services/Errors.h"

namespace il {

namespace {

// The loaded module's entry, or why there is none.
struct Renderer {
    PdfRenderEntry entry = nullptr;
    std::string missing;
};

Renderer loadRenderer() {
    std::string why;
    // Kept loaded for the rest of the run: the next print uses it again.
    if (void* module = loadOwnModule(PdfRenderModule, why)) {
        if (void* entry = moduleSymbol(module, PdfRenderSymbol, why)) {
            return {reinterpret_cast<PdfRenderEntry>(entry), {}};
        }
    }
    return {nullptr, "the PDF printer cannot load its renderer: " + why};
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

#include "backends/printer/PdfPages.h"

#include <array>
#include <string>

#include "backends/ModuleLoader.h"
#include "services/Errors.h"

namespace il {

namespace {

PdfRenderEntry loadRenderer() {
    std::string why;
    if (void* module = loadOwnModule(PdfRenderModule, why)) {
        if (void* entry = moduleSymbol(module, PdfRenderSymbol, why)) {
            return reinterpret_cast<PdfRenderEntry>(entry);
        }
    }
    throw RuntimeError(err::DeviceUnavailable, "the PDF printer cannot load its renderer: " + why);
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

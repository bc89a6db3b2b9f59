#include "backends/printer/PaperSize.h"

#include <paper.h>

#include <cstdlib>
#include <memory>

#include "services/Environment.h"

namespace il {

namespace {

// libpaper's tables are set up once for the process and kept to its end.
void paperLibraryReady() {
    static const int ready = paperinit();
    static_cast<void>(ready);
}

} // namespace

Paper letterPaper() {
    return {"letter", 8.5 * 72, 11 * 72};
}

std::optional<Paper> paperNamed(std::string_view name) {
    paperLibraryReady();
    const std::string text(name);
    const struct paper* found = text.empty() ? nullptr : paperinfo(text.c_str());
    if (found == nullptr) {
        return std::nullopt;
    }
    return Paper{papername(found), paperpswidth(found), paperpsheight(found)};
}

SystemPaper systemPaper() {
    paperLibraryReady();
    // libpaper hands over a copy of the name, which is ours to free.
    const std::unique_ptr<char, decltype(&std::free)> named(systempapername(), &std::free);
    const std::string name = named ? named.get() : "";
    if (name.empty()) {
        return {paperNamed(defaultpapername()).value_or(letterPaper()), {}};
    }
    if (std::optional<Paper> paper = paperNamed(name)) {
        return {*paper, {}};
    }
    const bool fromSetting = !ProcessEnvironment().get("PAPERSIZE").empty();
    const std::string where = fromSetting ? std::string("PAPERSIZE") : systempapersizefile();
    return {letterPaper(), "the system's paper \"" + name + "\" (" + where +
                               ") is not a paper size libpaper knows; the PDF printer uses "
                               "letter (papersize(5) lists the names)"};
}

} // namespace il

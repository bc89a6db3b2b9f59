#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "backends/files/HostFileStore.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Files.h"
#include "site/League.h"
#include "site/Site.h"

namespace il {

namespace {

constexpr const char* PublishHelp =
    "Usage: inningledger publish [--folder DIR] [--output SITE]\n"
    "\n"
    "Writes the league's web site into SITE (site/ in the league folder when not given):\n"
    "index.html with the standings, the league leaders and the teams, a page for each team\n"
    "with its season batting and pitching tables and its game log, a page for each game of\n"
    "the journals and one for each player. The pages need no server and load nothing from\n"
    "outside; the same league gives the same bytes. Pages of games and players that are no\n"
    "longer in the league are removed from SITE.\n";

namespace fs = std::filesystem;

// The site's own pages of an earlier run that this run does not write again.
void removeStalePages(const fs::path& site, const std::set<std::string>& pages) {
    for (const char* folder : {"teams", "games", "players"}) {
        std::error_code error;
        fs::directory_iterator it(site / folder, error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            const fs::path& p = it->path();
            const std::string relative = std::string(folder) + "/" + p.filename().string();
            if (p.extension() == ".html" && it->is_regular_file() && !pages.count(relative)) {
                fs::remove(p, error);
            }
        }
    }
}

// Writes a file only when its bytes differ, so that an unchanged page keeps its time stamp.
bool writeIfChanged(const fs::path& path, const std::string& bytes) {
    std::error_code error;
    if (fs::is_regular_file(path, error) && fs::file_size(path, error) == bytes.size()) {
        std::ifstream in(path, std::ios::binary);
        std::string old(bytes.size(), '\0');
        if (in.read(old.data(), static_cast<std::streamsize>(old.size())) && old == bytes) {
            return true;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int publishCommand(const std::vector<std::string>& args) {
    std::optional<CommandLine> line = parseCommandLine("publish", args, {}, {"--output"});
    if (!line) {
        return 2;
    }
    if (line->help) {
        std::fputs(PublishHelp, stdout);
        return 0;
    }
    if (!line->positional.empty()) {
        complain(*line, "takes no team names: the whole league is published");
        return 2;
    }
    const fs::path site = line->values.count("--output") ? fs::path(line->values["--output"])
                                                         : fs::path(line->folder) / "site";
    ProcessEnvironment env;
    HostFileStore store;
    Files files(store, env, line->folder);
    std::error_code error;
    for (const char* folder : {"", "teams", "games", "players"}) {
        fs::create_directories(site / folder, error);
        if (error) {
            complain(*line, "cannot make " + (site / folder).string() + ": " + error.message());
            return 1;
        }
    }
    std::set<std::string> pages;
    std::size_t bytes = 0;
    std::string unwritten;
    try {
        // Each page is written as it is made, so that the site is never held whole.
        site::makeSite(site::readLeague(files),
                       [&](const std::string& path, const std::string& text) {
                           pages.insert(path);
                           bytes += text.size();
                           if (unwritten.empty() && !writeIfChanged(site / path, text)) {
                               unwritten = (site / path).string();
                           }
                       });
    } catch (const RuntimeError& e) {
        complain(*line, std::string(e.what()) + " (error " + std::to_string(e.number()) + ")");
        return 1;
    }
    if (!unwritten.empty()) {
        complain(*line, "cannot write " + unwritten);
        return 1;
    }
    removeStalePages(site, pages);
    std::printf("inningledger: publish: %zu files (%zu bytes) written to %s\n", pages.size(), bytes,
                site.string().c_str());
    return 0;
}

} // namespace il

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <system_error>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "services/Errors.h"
#include "services/Files.h"
#include "site/League.h"
#include "site/Site.h"

namespace il {

namespace {

constexpr const char* PublishDescription =
    "Writes the league's web site.\n"
    "A static site, to open from disk or put on any web host. Into SITE (site/ in the league "
    "folder when not given; not -, as a site is a folder): "
    "index.html with the standings, the league leaders (with the minimums they need, stated "
    "on the page) and the teams; a page for each team with its season batting and pitching "
    "tables, the same figures as export gives, sortable by a heading where script runs, and "
    "its game log; a page for each game of the journals, both teams' lines on one page when "
    "both are in the league; and one for each player with his season and his games.\n"
    "The pages load nothing from outside, and the same league gives the same bytes: only "
    "pages whose bytes change are written, and pages of an earlier run that the league no "
    "longer has are removed.";

constexpr const char* PublishFooter = "Exit status: 0 written, 1 on a problem, 2 on bad usage.";

struct PublishLine {
    std::string folder = ".";
    std::string output;
};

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

int runPublish(const PublishLine& line) {
    LeagueCommand league("publish", line.folder);
    if (line.output == "-") {
        // Elsewhere "-" is the standard output, which cannot take a folder of pages.
        league.complain("a site is a folder of pages and cannot go to the standard output; "
                        "name its folder with -o SITE (try inningledger publish --help)");
        return 2;
    }
    const fs::path site =
        line.output.empty() ? fs::path(line.folder) / "site" : fs::path(line.output);
    std::error_code error;
    for (const char* folder : {"", "teams", "games", "players"}) {
        fs::create_directories(site / folder, error);
        if (error) {
            league.complain("cannot make the folder " + (site / folder).string() + ": " +
                            error.message() + "; name a folder that may be written with -o SITE");
            return 1;
        }
    }
    std::set<std::string> pages;
    std::size_t bytes = 0;
    std::string unwritten;
    try {
        if (!league.leagueTeams()) {
            return 1;
        }
        // Each page is written as it is made, so that the site is never held whole.
        site::makeSite(site::readLeague(league.files()),
                       [&](const std::string& path, const std::string& text) {
                           pages.insert(path);
                           bytes += text.size();
                           if (unwritten.empty() && !writeIfChanged(site / path, text)) {
                               unwritten = (site / path).string() + ": " + std::strerror(errno);
                           }
                       });
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    if (!unwritten.empty()) {
        league.complain("cannot write " + unwritten +
                        "; name a folder that may be written with -o SITE");
        return 1;
    }
    removeStalePages(site, pages);
    std::printf("The league's site, %zu files of %zu bytes, written to %s; open %s in a browser.\n",
                pages.size(), bytes, site.string().c_str(), (site / "index.html").string().c_str());
    return 0;
}

} // namespace

void addPublishCommand(CommandSet& commands) {
    auto line = std::make_shared<PublishLine>();
    CLI::App& command = commands.add("publish", PublishDescription, PublishFooter,
                                     [line] { return runPublish(*line); });
    CommandSet::addFolderOption(command, line->folder);
    command
        .add_option("-o,--output", line->output,
                    "the site's folder (default: site/ in the league folder)")
        ->type_name("SITE");
}

} // namespace il

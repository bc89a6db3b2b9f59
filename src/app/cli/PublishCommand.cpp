/*
 * Makes the league's static site, or leaves it alone when nothing it depends on has changed.
 * runPublish checks the command line first, then opens the site folder, settles the title and base
 * address, and takes a digest of everything the pages are made from. If the folder already matches
 * that digest the run ends there; otherwise the league is read and each page goes straight from
 * site::makeSite into the folder. folder.finish must come last, as it receives the digest and the
 * notes that a later run is compared with.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/CommandSet.h"
#include "app/cli/CommandSupport.h"
#include "app/cli/Commands.h"
#include "services/Errors.h"
#include "services/Files.h"
#include "site/League.h"
#include "site/Site.h"
#include "site/SiteFolder.h"
#include "site/SiteInputs.h"
#include "site/SiteSettings.h"

namespace il {

namespace {

// Each line is a paragraph, wrapped to the terminal by the help's layout.
constexpr const char* PublishDescription =
    "Writes the league's web site.\n"
    "A static site, to be opened from disk or put on any web host. Into SITE (site/ in the "
    "league folder when not given; not -, as a site is a folder): index.html with the "
    "standings, the league leaders (with the minimums they need, stated on the page) and the "
    "teams; players.html and qualified.html with the whole league's batting and pitching "
    "(every player, or those who qualify for the rate figures); a page for each team with a "
    "short line of each player, its season batting and pitching tables, the same figures as "
    "export gives, sortable by a heading where script runs, and its game log; a page for each "
    "game of the journals, both teams' lines on one page when both are in the league; one for "
    "each player with his season, his lines of every season of the league and his career, and "
    "his games; history.html with each season's standings and leaders, the closed seasons "
    "(seasons/NAME) and the open one; results.xml, an Atom feed of the latest "
    "results; and sitemap.xml, every page's address (relative to the site, or whole under "
    "--base-url).\n"
    "The pages load nothing from outside, and the same league gives the same bytes: only "
    "pages whose bytes change are written, and the pages of an earlier run (listed in "
    "SITE/.inningledger-site) that the league no longer has are removed; no other file is, "
    "and nothing is written through a link. Journal lines that do not read are named, and "
    "counted for nothing.\n"
    "--title and --base-url are kept in tlxsite.txt in the league folder for the next run (an "
    "empty text forgets one). A league whose files, settings and program are those of the "
    "last run, over a site whose files are as that run left them, is not made again; a page "
    "removed or changed by hand is put back.";

constexpr const char* PublishFooter = "Exit status: 0 written, 1 on a problem, 2 on bad usage.";

struct PublishLine {
    std::string folder = ".";
    // Empty means the default folder, site/ inside the league folder.
    std::string output;
    // Optional, so that an option left out (keep the league's setting) differs from one given as
    // empty text (replace the setting with nothing). The same holds for baseUrl.
    std::optional<std::string> title;
    std::optional<std::string> baseUrl;
};

namespace fs = std::filesystem;

// The site's settings as the league keeps them, with the title and the base address the line
// gives, which the league keeps from now on.
site::SiteSettings settingsOfRun(Files& files, const PublishLine& line) {
    site::SiteSettings settings = site::readSiteSettings(files);
    // A copy of the settings as read, so that the test below can tell whether the command line
    // changed anything.
    const site::SiteSettings kept = settings;
    if (line.title) {
        settings.title = *line.title;
    }
    if (line.baseUrl) {
        // The end slash is put on before the comparison, so an address typed without it equals the
        // kept one that has it and causes no write.
        settings.baseUrl = site::withEndSlash(*line.baseUrl);
    }
    // The settings file is written only on a real difference; repeating the same --title on each
    // run leaves it untouched.
    if (settings != kept) {
        site::keepSiteSettings(files, settings);
    }
    return settings;
}

int runPublish(const PublishLine& line) {
    LeagueCommand league("publish", line.folder);
    if (line.output == "-") {
        // Elsewhere "-" is the standard output, which cannot take a folder of pages.
        league.complain("a site is a folder of pages and cannot go to the standard output; "
                        "name its folder with -o SITE (try inningledger publish --help)");
        return 2;
    }
    // A folder given with -o is taken as typed and not looked for under the league folder; only
    // the default is placed there.
    const fs::path root =
        line.output.empty() ? fs::path(line.folder) / "site" : fs::path(line.output);
    // Both texts are checked before any league file is touched, so a refused title or address
    // never reaches the kept settings.
    if (line.title) {
        if (const std::string fault = site::titleFault(*line.title); !fault.empty()) {
            league.complain("the title " + fault + "; give one line of text");
            return 2;
        }
    }
    // An empty address skips the check, since it is the way to forget the kept one and not an
    // address at all.
    if (line.baseUrl && !line.baseUrl->empty()) {
        if (const std::string fault = site::baseUrlFault(*line.baseUrl); !fault.empty()) {
            league.complain("the base address " + fault +
                            "; give the site's address, such as https://example.org/league/");
            return 2;
        }
    }
    const std::string advice = "; name a folder that may be written with -o SITE";
    std::size_t files = 0;
    std::size_t bytes = 0;
    try {
        // The folder object and the team list come before settingsOfRun, which may write. A run
        // that stops at either of them leaves the kept title and address as they were.
        site::SiteFolder folder(root);
        if (!league.leagueTeams()) {
            return 1;
        }
        const site::SiteSettings settings = settingsOfRun(league.files(), line);
        // Taken from the settings after the command line has been applied, so a new title alone
        // changes the digest and makes the site again. The program's version is part of it too, so
        // a new program does not keep pages made by an older one.
        const std::string inputs =
            site::inputsDigest(league.files(), settings, site::programMark(INNINGLEDGER_VERSION));
        // Messages that belong to the site as written. A full run collects them here and hands
        // them to finish; an up-to-date run repeats the ones upToDate gives back, so a damaged
        // journal line is still reported when no page is made.
        std::vector<std::string> notes;
        if (folder.upToDate(inputs, notes)) {
            for (const std::string& note : notes) {
                league.complain(note);
            }
            std::printf("The league's site in %s is up to date: the league has not changed since "
                        "it was written.\n",
                        root.string().c_str());
            return 0;
        }
        site::SiteLeague read = site::readLeague(league.files());
        // Puts the settings the digest was taken from into the league the pages are made from, so
        // that the two agree.
        read.settings = settings;
        if (leagueOfClosedSeason(line.folder)) {
            // Published alone, a closed season is named by its folder, not as in progress.
            std::error_code error;
            // The path is made absolute and normal first because the folder may be typed as ".",
            // which has no useful last part: "." inside seasons/1998 becomes a path ending in
            // 1998, and the season is named "1998".
            read.seasonName =
                fs::weakly_canonical(fs::absolute(line.folder), error).filename().string();
        }
        for (const site::SiteTeam& team : read.teams) {
            for (const site::UnreadLine& u : team.unread) {
                notes.push_back(team.name + ": line " + std::to_string(u.line) +
                                " of the journal does not read (" + u.damage +
                                "); it is counted for nothing, and 'inningledger check" +
                                folderArgument(line.folder) + "' lists it");
                // Said at once as well as kept in notes, so the user sees it even if a later page
                // fails.
                league.complain(notes.back());
            }
        }
        // Each page is written as it is made, so that the site is never held whole.
        site::makeSite(read, [&](const std::string& path, const std::string& text) {
            // Counts each page handed over, whether or not its bytes differ from those on disk, so
            // the closing message gives the size of the whole site.
            ++files;
            bytes += text.size();
            folder.put(path, text);
        });
        // Reached only when every page has been put. An exception on the way skips it, so the
        // digest of an unfinished run is not handed over.
        folder.finish(inputs, notes);
    } catch (const site::SiteFolderError& e) {
        // Trouble with the site folder can be met by choosing another one, hence the advice;
        // errors of the league itself go to league.fail.
        league.complain(e.what() + advice);
        return 1;
    } catch (const RuntimeError& e) {
        return league.fail(e);
    }
    std::printf("The league's site, %zu files of %zu bytes, written to %s; open %s in a browser.\n",
                files, bytes, root.string().c_str(), (root / "index.html").string().c_str());
    return 0;
}

} // namespace

void addPublishCommand(CommandSet& commands) {
    // The callback's copy of the pointer keeps the options' targets alive until the command runs.
    auto line = std::make_shared<PublishLine>();
    CLI::App& command = commands.add("publish", PublishDescription, PublishFooter,
                                     [line] { return runPublish(*line); });
    CommandSet::addFolderOption(command, line->folder);
    command
        .add_option("-o,--output", line->output,
                    "the site's folder (default: site/ in the league folder)")
        ->type_name("SITE");
    command
        .add_option("--title", line->title,
                    "the league's name, heading every page (kept for the next run; default "
                    "League)")
        ->type_name("TEXT");
    command
        .add_option("--base-url", line->baseUrl,
                    "the address the site is put at, for whole addresses in sitemap.xml, the "
                    "feed and the pages' links to share (kept for the next run)")
        ->type_name("URL");
}

} // namespace il

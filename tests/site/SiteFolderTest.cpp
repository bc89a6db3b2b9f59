#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "site/SiteFolder.h"

namespace il::site {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string name = (fs::temp_directory_path() / "il-site-XXXXXX").string();
        path = ::mkdtemp(name.data());
    }
    ~TempFolder() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Nothing is written or removed through a link: a page that is a link, or a link where the
// page is written aside, is replaced by the page, and a manifest's line naming a link leaves
// it and what it names alone.
TEST(SiteFolder, PagesThatAreLinksAreReplacedNeverWrittenThrough) {
    TempFolder t;
    const fs::path outside = t.path / "outside.html";
    write(outside, "theirs");
    const fs::path site = t.path / "site";
    {
        SiteFolder folder(site);
        folder.put("teams/kept.html", "ours");
        folder.put("teams/link.html", "ours");
        folder.finish();
    }
    fs::remove(site / "teams" / "link.html");
    fs::create_symlink(outside, site / "teams" / "link.html");
    // A link where the page is written aside before its rename.
    fs::create_symlink(outside, site / "teams" / ".kept.html.part");
    {
        SiteFolder folder(site);
        folder.put("teams/kept.html", "ours, again");
        folder.finish(); // link.html is no longer written: the manifest lists it
    }
    EXPECT_EQ(contents(outside), "theirs");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(site / "teams" / "link.html")));
    EXPECT_EQ(contents(site / "teams" / "kept.html"), "ours, again");

    SiteFolder again(site);
    again.put("teams/kept.html", "ours, again");
    fs::remove(site / "teams" / "kept.html");
    fs::create_symlink(outside, site / "teams" / "kept.html");
    again.put("teams/kept.html", "ours, a third time");
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(site / "teams" / "kept.html")));
    EXPECT_EQ(contents(site / "teams" / "kept.html"), "ours, a third time");
    EXPECT_EQ(contents(outside), "theirs");
}

// A site is up to date for the inputs its last run kept while every file that run wrote is as
// it left it: a page removed, rewritten or changed in place (its size kept) makes it not.
TEST(SiteFolder, UpToDateOnlyForTheSameInputsOverAnUntouchedSite) {
    TempFolder t;
    const fs::path site = t.path / "site";
    auto publish = [&](const std::string& inputs) {
        SiteFolder folder(site);
        folder.put("index.html", "<p>index</p>");
        folder.put("teams/a.html", "<p>team a</p>");
        folder.finish(inputs, {"a line that does not read"});
    };
    publish("digest-1");
    std::vector<std::string> notes;
    EXPECT_TRUE(SiteFolder(site).upToDate("digest-1", notes));
    EXPECT_EQ(notes, std::vector<std::string>{"a line that does not read"});
    EXPECT_FALSE(SiteFolder(site).upToDate("digest-2", notes));
    EXPECT_FALSE(SiteFolder(site).upToDate("", notes));

    const std::function<void()> handWork[] = {
        [&] { fs::remove(site / "teams" / "a.html"); },
        [&] { write(site / "teams" / "a.html", "<p>team b</p>"); }, // the same size
        [&] {
            std::fstream f(site / "index.html", std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(3);
            f.put('X'); // in place: the same file, the same size
        },
        [&] { fs::remove(site / SiteFolder::ManifestName); },
        [&] {
            write(site / SiteFolder::InputsName, "inningledger site inputs 1\ninputs digest-1\n");
        },
    };
    for (std::size_t i = 0; i < std::size(handWork); ++i) {
        publish("digest-1");
        ASSERT_TRUE(SiteFolder(site).upToDate("digest-1", notes)) << i;
        ::usleep(20000); // a time stamp the file system can tell from the run's
        handWork[i]();
        EXPECT_FALSE(SiteFolder(site).upToDate("digest-1", notes)) << i;
    }
    // A run that keeps no inputs leaves none to trust.
    publish("digest-1");
    {
        SiteFolder folder(site);
        folder.put("index.html", "<p>index</p>");
        folder.finish();
    }
    EXPECT_FALSE(fs::exists(site / SiteFolder::InputsName));
    EXPECT_FALSE(SiteFolder(site).upToDate("digest-1", notes));
}

// A page folder that is a file or a link is refused before anything is written.
TEST(SiteFolder, APageFolderThatIsNotTheSitesOwnIsRefused) {
    for (const bool link : {false, true}) {
        TempFolder t;
        const fs::path site = t.path / "site";
        fs::create_directories(site);
        fs::create_directories(t.path / "elsewhere");
        if (link) {
            fs::create_directory_symlink(t.path / "elsewhere", site / "players");
        } else {
            write(site / "players", "a file");
        }
        EXPECT_THROW(SiteFolder{site}, SiteFolderError) << link;
        EXPECT_TRUE(fs::is_empty(t.path / "elsewhere"));
    }
}

} // namespace
} // namespace il::site

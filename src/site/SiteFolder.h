#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace il::site {

// Why a site could not be written, for a person: "cannot write FILE: reason", "cannot make
// the folder FOLDER: reason", or the page folder that is not the site's own.
struct SiteFolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The folder a site is published into, and what an earlier run left there. The folder's
// manifest (ManifestName, one page's path a line) lists the files publish wrote, so that a
// later run removes only pages of its own that the league no longer has, never a file the
// user keeps beside them. No page is written or removed through a link: a page folder
// (teams/, games/, players/) that is a link, or not a folder, is refused before anything is
// written, and a page that is a link is replaced by the page, the file it named untouched.
class SiteFolder {
  public:
    static constexpr const char* ManifestName = ".inningledger-site";
    // Beside the manifest: the digest of the inputs the last run made the site from, what it
    // had to say of them, and each file it wrote as it left it (size, time stamp, inode).
    static constexpr const char* InputsName = ".inningledger-site-inputs";

    // Makes the folder and its page folders where they are missing; SiteFolderError when
    // one cannot be made or is not a folder of the site's own.
    explicit SiteFolder(std::filesystem::path root);

    // The file at `path` from the site's top ("teams/bayport.html") with `bytes`: left as it
    // is when it holds them already (its time stamp kept), else written aside and renamed
    // over it, so that an interrupted run or a full disk leaves the old page or the new one,
    // never a part. SiteFolderError when it cannot be written.
    void put(const std::string& path, const std::string& bytes);

    // Whether a run from inputs of digest `inputs` would leave the site as it is: the last run
    // kept that digest, and every file it wrote (the manifest too) is still as it left it,
    // neither removed, nor replaced, nor written to since (by its size, time stamp and inode).
    // `notes` gets what that run had to say of its inputs.
    bool upToDate(const std::string& inputs, std::vector<std::string>& notes) const;

    // After the last put: removes the files of the earlier run's manifest that this run did
    // not put (regular files only, where the manifest's line names a page of the site), and
    // writes this run's manifest, and with `inputs` (a digest) the record upToDate reads, with
    // `notes`. Returns how many were removed.
    std::size_t finish(const std::string& inputs = {}, const std::vector<std::string>& notes = {});

    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path root_;
    struct Stamp {
        std::uintmax_t size = 0;
        long long modified = 0; // nanoseconds
        std::uintmax_t inode = 0;
    };
    std::set<std::string> written_;
    std::map<std::string, Stamp> stamps_;
};

} // namespace il::site

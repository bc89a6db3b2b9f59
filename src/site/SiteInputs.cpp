#include "site/SiteInputs.h"

#include <xxhash.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "domain/journal/GameJournal.h"
#include "domain/roster/PlayerRegister.h"
#include "domain/season/SeasonClose.h"
#include "services/Files.h"

namespace il::site {

namespace {

// A digest fed with named parts, each framed by its name and size so that no two sets of
// parts feed the same bytes.
class Digest {
  public:
    Digest() : state_(XXH3_createState(), &XXH3_freeState) {
        if (!state_ || XXH3_128bits_reset(state_.get()) == XXH_ERROR) {
            throw std::bad_alloc();
        }
    }
    void add(std::string_view name, std::string_view bytes) {
        const std::string frame = std::string(name) + '\0' + std::to_string(bytes.size()) + '\0';
        XXH3_128bits_update(state_.get(), frame.data(), frame.size());
        XXH3_128bits_update(state_.get(), bytes.data(), bytes.size());
    }
    std::string hex() const {
        const XXH128_hash_t h = XXH3_128bits_digest(state_.get());
        char text[33];
        std::snprintf(text, sizeof text, "%016llx%016llx",
                      static_cast<unsigned long long>(h.high64),
                      static_cast<unsigned long long>(h.low64));
        return text;
    }

  private:
    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state_;
};

} // namespace

namespace {

// A season's list, its team files and their journals; `listFile` names the list, the team
// files are beside it.
void addSeason(Digest& digest, Files& files, const std::string& listFile) {
    digest.add("list", files.readWhole(listFile));
    const LeagueTeamList list = LeagueTeamList::load(files, listFile);
    for (const std::string& name : list.names()) {
        const std::string teamFile = nameBeside(listFile, teamFileName("", "", name));
        digest.add("team", files.readWhole(teamFile));
        const std::string journal = domain::journalFileName(teamFile);
        if (files.probe(journal)) {
            digest.add("journal", files.readWhole(journal));
        } else {
            digest.add("no journal", "");
        }
    }
}

} // namespace

std::string inputsDigest(Files& files, const SiteSettings& settings, std::string_view program) {
    Digest digest;
    digest.add("program", program);
    digest.add("settings", settingsText(settings));
    const std::string listFile =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
    addSeason(digest, files, listFile);
    // The closed seasons of the history and the careers, and who is who across them.
    for (const std::string& season : domain::closedSeasons(files, listFile)) {
        digest.add("season", season);
        addSeason(digest, files,
                  domain::seasonFolderName(listFile, season) + plainFileName(listFile));
    }
    const std::string registerFile(domain::PlayerRegister::FileName);
    if (files.probe(registerFile)) {
        digest.add("register", files.readWhole(registerFile));
    } else {
        digest.add("no register", "");
    }
    return digest.hex();
}

std::string programMark(std::string_view version) {
    Digest digest;
    digest.add("version", version);
    // The program's own bytes, where the system shows them; else the version alone.
    std::ifstream self("/proc/self/exe", std::ios::binary);
    std::array<char, 1 << 16> block{};
    while (self.read(block.data(), block.size()) || self.gcount() > 0) {
        digest.add("program",
                   std::string_view(block.data(), static_cast<std::size_t>(self.gcount())));
    }
    return std::string(version) + " " + digest.hex();
}

} // namespace il::site

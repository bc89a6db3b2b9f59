// Fuzzes the roster import: any bytes as the CSV file either add players or are refused line
// by line, never a crash; a refusal leaves the team file as it was and every reason is UTF-8
// text a terminal shows; players taken are the roster's, each name in the team file's
// characters; and the team exported and imported into an empty team gives the same names and
// numbers again (the spreadsheet round trip).

#include <string>

#include "FuzzCheck.h"
#include "data/TeamFileImage.h"
#include "domain/league/RosterImport.h"
#include "domain/league/SeasonExport.h"
#include "domain/roster/PlayerFieldRules.h"
#include "services/Utf8.h"

namespace {

using namespace il;

constexpr const char* TeamFileName = "FUZZED  .TEM";

// Two players already there, so that numbers in use and the sort meet the imported ones.
constexpr const char* RosterBefore = "last,first,number,position\n"
                                     "Mu\xC3\xB1oz,Jos\xC3\xA9,7,6\n"
                                     "=Zed,'@Al,12,1\n";

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!nextUtf8(text, at)) {
            return false;
        }
    }
    return true;
}

bool nameCharacters(std::string_view codes) {
    for (char c : codes) {
        if (!domain::isNameCharacter(static_cast<std::uint8_t>(c))) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view csv = fuzz::bytesOf(data, size);
    TeamFileImage image = TeamFileImage::formatted(TeamFileName);
    FUZZ_CHECK(domain::importRoster(image, RosterBefore).empty());
    const std::string before = image.bytes();
    const std::size_t playersBefore = image.roster().size();

    int added = -1;
    std::vector<domain::ImportProblem> problems = domain::importRoster(image, csv, &added);
    if (!problems.empty()) {
        FUZZ_CHECK(image.bytes() == before);
        for (const domain::ImportProblem& p : problems) {
            FUZZ_CHECK(p.line >= 0);
            FUZZ_CHECK(!p.reason.empty() && isUtf8(p.reason));
        }
        return 0;
    }
    const std::vector<RosterEntry> roster = image.roster();
    FUZZ_CHECK(added >= 0 && roster.size() == playersBefore + static_cast<std::size_t>(added));
    for (const RosterEntry& entry : roster) {
        FUZZ_CHECK(nameCharacters(entry.LastName) && nameCharacters(entry.FirstName));
        (void)image.block(entry.blockStart());
    }

    domain::SeasonExport exported;
    exported.addTeam("FUZZED", image);
    TeamFileImage again = TeamFileImage::formatted(TeamFileName);
    FUZZ_CHECK(domain::importRoster(again, domain::csvText(exported.batting)).empty());
    const std::vector<RosterEntry> back = again.roster();
    FUZZ_CHECK(back.size() == roster.size());
    for (std::size_t i = 0; i < roster.size(); ++i) {
        FUZZ_CHECK(back[i].LastName == roster[i].LastName);
        FUZZ_CHECK(back[i].FirstName == roster[i].FirstName);
        FUZZ_CHECK(back[i].Number == roster[i].Number);
    }
    return 0;
}

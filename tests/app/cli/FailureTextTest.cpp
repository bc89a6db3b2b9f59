/*
 * Checks the wording failureText gives an error's message: blanks that pad a file or team name
 * before its extension or a possessive go, and the rest of the text stays as it was.
 */
#include <gtest/gtest.h>

#include "app/cli/CommandSupport.h"
#include "services/Errors.h"

namespace il {
namespace {

TEST(FailureText, NamesFilesAsOnTheDiskWithoutPaddingOrNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"the journal of BAYPORT .TEM does not hold every game",
         "the journal of BAYPORT.TEM does not hold every game"},
        {"game journal RED SOX .GAMES.jsonl line 3: bad",
         "game journal RED SOX.GAMES.jsonl line 3: bad"},
        {"no backup OWLS    .BAK of OWLS    .TEM", "no backup OWLS.BAK of OWLS.TEM"},
        {"CEDARVILLE    's team file", "CEDARVILLE's team file"},
        // Blanks that belong to a name or a quoted value stay.
        {"last name \"Van  Dyke\" is too long", "last name \"Van  Dyke\" is too long"},
        {"cannot write L/BAYPORT.TEM: No space left on device",
         "cannot write L/BAYPORT.TEM: No space left on device"},
    };
    for (const auto& [what, shown] : cases) {
        const std::string text = failureText(RuntimeError(err::BadFileName, what));
        EXPECT_EQ(text, shown);
        EXPECT_EQ(text.find("52"), std::string::npos);
    }
}

} // namespace
} // namespace il

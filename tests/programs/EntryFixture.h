#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/Harness.h"
#include "support/TeamBuilder.h"

// Shared steps of the batter and pitcher entry tests.
namespace il::test {

using Tones = std::vector<std::pair<double, double>>;
using End = Harness::Run::End;

// The game state names the team file that the builder writes.
inline void useTeam(Harness& h, const TeamBuilder& team) {
    h.game.TeamFileName = team.save(h);
}

inline void useTeamOf(Harness& h, int players) {
    useTeam(h, TeamBuilder("TIGERS").players(players));
}

// Runs the program on the keys; the program is still waiting for more when they run out.
inline Harness::Run runKeys(Harness& h, const std::string& program, std::string_view script) {
    h.keys.script(script);
    return h.run(program);
}

inline std::pair<int, int> cursorAt(const Harness& h) {
    return {h.console.cursorRow(), h.console.cursorColumn()};
}

// The tones that sounded, frequencies exactly and durations to a hundredth of a tick.
inline void expectTones(const Harness& h, const Tones& expected) {
    const Tones got = h.tonesInTicks();
    ASSERT_EQ(got.size(), expected.size()) << "tones sounded: " << got.size();
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first) << "tone " << i;
        EXPECT_NEAR(got[i].second, expected[i].second, 0.011) << "tone " << i;
    }
}

// The tones that sounded after the first `skip`.
inline Tones tonesAfter(const Harness& h, std::size_t skip) {
    Tones all = h.tonesInTicks();
    return Tones(all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end());
}

inline const Tones RisingSeries = {{600, 0.6},   {675, 0.675}, {750, 0.75},
                                   {825, 0.825}, {900, 0.9},   {975, 0.975}};
inline const Tones FallingRowEdgeSeries = {{840, 0.84},  {765, 0.765}, {690, 0.69},
                                           {615, 0.615}, {540, 0.54},  {465, 0.465}};
inline const Tones PitcherLastPageSeries = {{1000, 1},    {925, 0.925}, {850, 0.85},
                                            {775, 0.775}, {700, 0.7},   {625, 0.625}};

// Rows 24 from column 1, `width` columns, are blank.
inline bool messageLineBlank(const Harness& h, int width = 50) {
    return h.text(24, 1, width) == std::string(static_cast<std::size_t>(width), ' ');
}

} // namespace il::test

#pragma once

#include <array>
#include <span>
#include <string_view>

#include "domain/game/GameColumns.h"
#include "programs/entry/GridTones.h"
#include "programs/entry/StatGrid.h"

// The pitcher entry's grid as data: its columns, profile, messages and tones.
namespace il::entry::pitcher {

using domain::PitcherColumn;

inline constexpr int TotalCap = 99;
// The team's innings show at most as the largest innings "##.#" holds, as the other totals
// stop at 99; the game state keeps them whole for the game report.
inline constexpr double ShownInningsCap = 99.2;

constexpr GridColumn oneDigit(int cursorColumn) {
    return {cursorColumn, {cursorColumn, "#"}, {cursorColumn, "#"}};
}
constexpr GridColumn twoDigits(int cursorColumn) {
    return {cursorColumn, {cursorColumn - 1, "##"}, {cursorColumn - 1, "##"}};
}

// In column order, as the grid numbers its cells.
inline constexpr std::array<GridColumn, GameState::PitcherColumns> ColumnTable = {{
    {22, {22, "#"}, {}},              // G: its total is never shown
    oneDigit(25),                     // GS
    oneDigit(28),                     // CG
    oneDigit(32),                     // SHO
    oneDigit(35),                     // W
    oneDigit(38),                     // L
    oneDigit(41),                     // S
    {47, {44, "##.#"}, {44, "##.#"}}, // IP: the cursor stands on the outs digit
    twoDigits(51),                    // H
    twoDigits(55),                    // R
    twoDigits(59),                    // ER
    twoDigits(63),                    // BB
    twoDigits(67),                    // HB
    twoDigits(71),                    // SO
    twoDigits(75),                    // WP
    twoDigits(79),                    // BK
}};

// The longest innings text: two whole digits, the point and the outs digit.
inline constexpr std::size_t InningsTextLength = 4;

inline constexpr auto LastPageTones = toneSeries({1000, 925, 850, 775, 700, 625});
inline constexpr std::array<Tone, 2> SavePromptDigitTones = {{{650, 1}, {700, 3}}};
inline constexpr std::array<Tone, 3> SavePromptBackspaceTones = {{{100, 1}, {110, 1}, {120, 1}}};
inline constexpr std::array<Tone, 3> MeaninglessKeyTones = {{{130, 1}, {140, 1}, {150, 1}}};
inline constexpr std::array<Tone, 3> NothingToEraseTones = {{{222, 1}, {333, 1}, {444, 1}}};
inline constexpr std::array<Tone, 2> DigitNotAllowedTones = {{{110, 1}, {100, 1}}};
inline constexpr std::array<Tone, 3> RefusedTones = {{{111, 1}, {222, 1}, {333, 1}}};

inline constexpr GridProfile Profile{
    .title = {1, 30, "PITCHER ENTRY PAGE"},
    .headingLine = "G  GS CG SHO W  L  S  IP    H   R   ER  BB  HB  SO  WP  BK",
    .columns = ColumnTable,
    .savePrompt = " <ENTER> TO SAVE DATA, <TAB> TO RETURN TO PITCHER ENTRY ",
    .messageWidth = 40,
    .endOfFileMessage = "END OF THE TEAM FILE            ",
    .lastPageTones = LastPageTones,
    .savePromptDigitTones = SavePromptDigitTones,
    .savePromptBackspaceTones = SavePromptBackspaceTones,
    .meaninglessKeyTones = MeaninglessKeyTones,
    .nothingToEraseTones = NothingToEraseTones,
};

inline constexpr std::array<Tone, 3> OnePerGameTones = {{{666, 1}, {444, 1}, {222, 1}}};
inline constexpr std::array<Tone, 3> EarnedRunsTones = {{{733, 1}, {100, 1}, {733, 1}}};
inline constexpr std::array<Tone, 3> WinLossSaveTones = {{{500, 1}, {510, 1}, {520, 1}}};

inline constexpr std::string_view EarnedRunsMessage = "EARNED RUNS LARGER THAN RUNS    ";

// One rule of the win-loss-save check: the two credits that cannot go together, the one that
// gives way, and the column the grid advances from so that the cursor lands on it.
struct CreditRule {
    PitcherColumn kept;
    PitcherColumn cleared;
    PitcherColumn advanceFrom;
    std::string_view message;
};
inline constexpr std::array<CreditRule, 3> WinLossSaveRules = {{
    {PitcherColumn::W, PitcherColumn::L, PitcherColumn::W, "NUMBER OR WINS EQUALS LOSSES    "},
    {PitcherColumn::W, PitcherColumn::S, PitcherColumn::L, "NUMBER OR WINS EQUALS SAVES   "},
    {PitcherColumn::L, PitcherColumn::S, PitcherColumn::L, "NUMBER OR LOSSES EQUALS SAVES  "},
}};

} // namespace il::entry::pitcher

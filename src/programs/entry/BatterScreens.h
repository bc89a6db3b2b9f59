#pragma once

#include <array>
#include <span>
#include <string_view>

#include "domain/game/GameColumns.h"
#include "programs/entry/GridTones.h"
#include "programs/entry/StatGrid.h"

// The batter entry's grid as data: its columns, profile, messages and tones.
namespace il::entry::batter {

using domain::BatterColumn;

inline constexpr int TotalCap = 99;

constexpr GridColumn twoDigits(int cursorColumn) {
    return {cursorColumn, {cursorColumn - 1, "##"}, {cursorColumn - 1, "##"}};
}

// In column order, as the grid numbers its cells.
inline constexpr std::array<GridColumn, GameState::BatterColumns> ColumnTable = {{
    {22, {22, "#"}, {}}, // G: its total is never shown
    twoDigits(25),       // AB
    twoDigits(28),       // R
    twoDigits(31),       // H
    twoDigits(34),       // 2B
    twoDigits(37),       // 3B
    twoDigits(40),       // HR
    twoDigits(43),       // RBI
    twoDigits(47),       // BB
    twoDigits(50),       // HBP
    twoDigits(54),       // SO
    twoDigits(57),       // SB
    twoDigits(60),       // CS
    twoDigits(63),       // SH
    twoDigits(66),       // SF
    twoDigits(69),       // GWB
    twoDigits(73),       // A
    twoDigits(76),       // PO
    twoDigits(79),       // E
}};

inline constexpr std::array<Tone, 2> DigitNotAllowedTones = {{{650, 1}, {700, 2}}};
inline constexpr std::array<Tone, 2> TooLongTones = {{{110, 2}, {100, 2}}};
inline constexpr auto LastPageTones = FallingRowEdgeSeries;

inline constexpr GridProfile Profile{
    .title = {1, 29, "BATTER ENTRY PAGE"},
    .headingLine = "G AB R  H  2B 3B HR RBI BB HBP SO SB CS SH SF GWB A  PO E",
    .columns = ColumnTable,
    .savePrompt = " <ENTER> TO SAVE DATA, <TAB> TO RETURN TO BATTER ENTRY ",
    .messageWidth = 50,
    .endOfFileMessage = "END OF THE TEAM FILE",
    .lastPageTones = LastPageTones,
    .savePromptDigitTones = DigitNotAllowedTones,
    .savePromptBackspaceTones = DigitNotAllowedTones,
    .meaninglessKeyTones = DigitNotAllowedTones,
    .nothingToEraseTones = TooLongTones,
};

// A check that corrects a player's line: its message and tones.
struct CheckNotice {
    std::string_view message;
    std::span<const Tone> tones;
};

inline constexpr std::array<Tone, 3> HitsOverAtBatsTones = {{{733, 1}, {100, 1}, {733, 1}}};
inline constexpr std::array<Tone, 4> ExtraBaseOverHitsTones = {
    {{747, 1}, {757, 1}, {767, 1}, {787, 1}}};
inline constexpr std::array<Tone, 3> ExtraBaseSumTones = {{{733, 1}, {200, 1}, {733, 1}}};
inline constexpr std::array<Tone, 3> SecondGameWinnerTones = {{{720, 1}, {200, 1}, {720, 1}}};

inline constexpr CheckNotice HitsOverAtBats{"HITS LARGER THAN AT BATS        ",
                                            HitsOverAtBatsTones};
inline constexpr CheckNotice ExtraBaseOverHits{"AB, H, 2B, 3B & HR RESET TO 0   ",
                                               ExtraBaseOverHitsTones};
inline constexpr CheckNotice ExtraBaseSum{"2B, 3B, HR LARGER THAN HITS     ", ExtraBaseSumTones};
inline constexpr CheckNotice SecondGameWinner{"ONLY 1 GAME WINNING RBI PER GAME",
                                              SecondGameWinnerTones};

} // namespace il::entry::batter

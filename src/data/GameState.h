#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "services/Truth.h"

namespace il {

// The block of variables carried by every hand-over between the game programs
// (TLX01, TLX03-TLX07). Fields in their defined order; every array keeps index 0.
// Roster slots run 1-80, innings 1-40.
struct GameState {
    static constexpr int Slots = 80;
    static constexpr int BatterColumns = 19;
    static constexpr int PitcherColumns = 16;
    static constexpr int LineRows = 5;
    static constexpr int Innings = 40;

    template <typename T, std::size_t Rows, std::size_t Cols>
    using Grid = std::array<std::array<T, Cols>, Rows>;

    std::string TeamFileName;                                        // 1
    std::string TeamName;                                            // 2
    std::string TeamDrive;                                           // 3
    std::string TeamPath;                                            // 4
    std::array<std::int16_t, BatterColumns + 1> BatterTotals{};      // 5
    std::array<float, Slots + 1> PitcherInnings{};                   // 6
    std::int16_t LaserPrinter = 0;                                   // 7
    Grid<std::int16_t, Slots + 1, BatterColumns + 1> BatterGame{};   // 8
    Grid<std::int16_t, Slots + 1, PitcherColumns + 1> PitcherGame{}; // 9
    std::array<std::int16_t, PitcherColumns + 1> PitcherTotals{};    // 10
    std::array<std::string, 3> Scorers{};                            // 11
    std::array<std::string, 7> Umpires{};                            // 12
    Grid<std::int16_t, LineRows + 1, Innings + 1> LineScore{};       // 13
    std::int16_t DayNight = 0;                                       // 14
    std::string OpponentName;                                        // 15
    std::int16_t PlayingSurface = 0;                                 // 16
    std::int16_t GameResult = 0;                                     // 17
    std::int16_t HomeOrVisitor = 0;                                  // 18
    std::array<std::int16_t, LineRows + 1> LineTotals{};             // 19
    std::int16_t TeamUpdated = 0;                                    // 20
    std::int16_t BattersUpdated = 0;                                 // 21
    std::int16_t PitchersUpdated = 0;                                // 22
    std::int16_t StandardInnings = 0;                                // 23
    std::int16_t GameInnings = 0;                                    // 24
    float TeamInningsPitched = 0;                                    // 25
    std::string GameWinningRbiName;                                  // 26
    std::int16_t SeasonUpdated = 0;                                  // 27
    std::array<std::string, Slots + 1> RosterNames{};                // 28
    float RosterCount = 0;                                           // 29
    // Beside the block as it was laid out: the uniform number of the player in each slot, as
    // RosterNames holds his name. The two together say whose lines each slot holds, so that
    // the lines follow their players when the team file's roster changes during a game.
    std::array<std::int16_t, Slots + 1> RosterNumbers{}; // 30

    // The game's lines, line score, scorers and umpires back to zeros and empty texts, as the
    // main menu does at every key it takes.
    void clearGameArrays();

    friend bool operator==(const GameState&, const GameState&) = default;
};

} // namespace il

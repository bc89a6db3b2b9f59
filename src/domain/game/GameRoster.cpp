/*
 * Moves a game's lines from the slots they were typed in to the slots where the same players stand
 * on a given roster, a player being known by listed name and uniform number together. followRoster
 * first tries two short ways out, an unchanged roster and a game without recorded names. Otherwise
 * it groups both sides by identity, pairs groups of equal size and builds the result in a copy
 * that replaces the game only at the end. Lines left without a partner go behind the roster, and
 * their players are returned by name.
 */
#include "domain/game/GameRoster.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "data/GameState.h"
#include "data/TeamRecords.h"
#include "domain/game/GameColumns.h"
#include "services/Errors.h"
#include "services/NumberReading.h"

namespace il::domain {

namespace {

// A player as the game's lines know him.
using Identity = std::pair<std::string, int>;

// takeNames records what this gives and followsAlready compares with the same two conversions, so
// a change to one of them must be made in both, or an unchanged roster would no longer be
// recognised.
Identity identityOf(const RosterEntry& entry) {
    return {rosterName(entry), readCount(entry.Number)};
}

std::string shownName(const std::string& name, int number) {
    // Cuts the blanks at the end. For blanks alone npos plus 1 wraps to 0, and the empty text
    // becomes "(no name)".
    std::string shown = name.substr(0, name.find_last_not_of(' ') + 1);
    if (shown.empty()) {
        shown = "(no name)";
    }
    return shown + " #" + std::to_string(number);
}

bool rosterRecorded(const GameState& game) {
    // Starts at index 1, since index 0 is unused. A single named slot is enough to count as
    // recorded.
    return std::any_of(game.RosterNames.begin() + 1, game.RosterNames.end(),
                       [](const std::string& name) { return !name.empty(); });
}

void takeNames(GameState& game, const std::vector<RosterEntry>& roster, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Identity who = identityOf(roster[i]);
        game.RosterNames[i + 1] = who.first;
        game.RosterNumbers[i + 1] = static_cast<std::int16_t>(who.second);
    }
}

// The game already names `roster`'s players slot for slot and holds nothing after them: the
// roster did not change since the game last read it, and following it would move nothing.
// Every start of an entry program during a game, and every season update, meets this case,
// and the full following (which copies the whole game state) costs more than the rest.
bool followsAlready(const GameState& game, const std::vector<RosterEntry>& roster) {
    constexpr auto slots = static_cast<std::size_t>(GameState::Slots);
    const std::size_t count = roster.size();
    // Also keeps the slot index of the loop below inside the arrays.
    if (count > slots) {
        return false;
    }
    for (Slot s = 1; s <= count; ++s) {
        const RosterEntry& entry = roster[s - 1];
        if (game.RosterNumbers[s] != readCount(entry.Number) ||
            game.RosterNames[s] != rosterName(entry)) {
            return false;
        }
    }
    for (Slot s = count + 1; s <= slots; ++s) {
        // Anything behind the roster, such as a player kept by an earlier call, needs the full
        // following; otherwise he would not be reported again.
        if (!game.RosterNames[s].empty() || game.RosterNumbers[s] != 0 || holdsLine(game, s)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<std::string> followRoster(GameState& game, const std::vector<RosterEntry>& roster) {
    if (followsAlready(game, roster)) {
        // The comparison does not look at RosterCount, so it is set even when nothing moves.
        game.RosterCount = static_cast<float>(roster.size());
        return {};
    }
    const std::size_t count = std::min<std::size_t>(roster.size(), GameState::Slots);
    // Without this step every line would stand under an empty name, pair with no one and end up
    // behind the roster.
    if (!rosterRecorded(game)) {
        takeNames(game, roster, count);
        game.RosterCount = static_cast<float>(count);
        return {};
    }

    // The game's players by identity, each with his slots in order; a slot with lines but no
    // name is a player no roster holds.
    std::map<Identity, std::vector<Slot>> before;
    for (Slot s = 1; s <= GameState::Slots; ++s) {
        if (!game.RosterNames[s].empty() || holdsLine(game, s)) {
            before[{game.RosterNames[s], game.RosterNumbers[s]}].push_back(s);
        }
    }
    std::map<Identity, std::vector<Slot>> after;
    for (std::size_t i = 0; i < count; ++i) {
        after[identityOf(roster[i])].push_back(i + 1);
    }

    std::array<Slot, GameState::Slots + 1> from{}; // the old slot of each new one; 0: none
    std::vector<Slot> kept;
    for (const auto& [who, slots] : before) {
        auto found = after.find(who);
        // Two players alike in the game and two on the roster pair first with first and second
        // with second. With two against one nobody is paired, and those with lines are kept. An
        // empty name never pairs.
        if (!who.first.empty() && found != after.end() && found->second.size() == slots.size()) {
            for (std::size_t k = 0; k < slots.size(); ++k) {
                from[found->second[k]] = slots[k];
            }
            continue;
        }
        std::copy_if(slots.begin(), slots.end(), std::back_inserter(kept),
                     [&](Slot s) { return holdsLine(game, s); });
    }
    // The map yields players in order of name; sorting brings them back to the order of their old
    // slots.
    std::sort(kept.begin(), kept.end());
    // Checked before the game is touched. With 80 slots, 78 roster players and 3 kept ones make 81
    // and are refused.
    if (count + kept.size() > GameState::Slots) {
        throw RuntimeError(err::BadRecordNumber,
                           "the game's lines of " + std::to_string(kept.size()) +
                               " players no longer on the roster do not fit beside its " +
                               std::to_string(count) + " players");
    }

    // The copy keeps everything that does not belong to a slot, and leaves `game` as an intact
    // source: if two players swapped slots, moving in place would overwrite one line before it was
    // read.
    GameState moved = game;
    for (Slot s = 1; s <= GameState::Slots; ++s) {
        moved.BatterGame[s].fill(0);
        moved.PitcherGame[s].fill(0);
        moved.PitcherInnings[s] = 0;
        moved.RosterNames[s].clear();
        moved.RosterNumbers[s] = 0;
    }
    auto carry = [&](Slot to, Slot old) {
        moved.BatterGame[to] = game.BatterGame[old];
        moved.PitcherGame[to] = game.PitcherGame[old];
        moved.PitcherInnings[to] = game.PitcherInnings[old];
    };
    takeNames(moved, roster, count);
    for (Slot s = 1; s <= count; ++s) {
        // A roster player left at 0 keeps the cleared line. That includes one who could not be
        // told apart, whose old line is carried behind the roster below.
        if (from[s] != 0) {
            carry(s, from[s]);
        }
    }
    std::vector<std::string> names;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        // Kept players follow the roster directly: after 20 roster players the first goes to slot
        // 21. The check above keeps this within the grids.
        const Slot to = count + k + 1;
        carry(to, kept[k]);
        moved.RosterNames[to] = game.RosterNames[kept[k]];
        moved.RosterNumbers[to] = game.RosterNumbers[kept[k]];
        names.push_back(shownName(moved.RosterNames[to], moved.RosterNumbers[to]));
    }
    moved.RosterCount = static_cast<float>(count + kept.size());
    game = std::move(moved);
    return names;
}

namespace {

std::string listed(const std::vector<std::string>& players) {
    std::string text;
    for (const std::string& p : players) {
        text += (text.empty() ? "" : ", ") + p;
    }
    return text;
}

} // namespace

PlayersNotOnRoster::PlayersNotOnRoster(std::vector<std::string> players)
    : RuntimeError(err::BadFileName, "the game's lines of " + listed(players) +
                                         " belong to no player of the roster; the game was not "
                                         "added and nothing was written"),
      players_(std::move(players)) {}

std::string gameWinningRbiName(const std::string& initial, const std::string& lastName) {
    // For "SMITH" padded with blanks the pair is found at 5 and six characters are kept, the name
    // and one blank.
    const std::size_t pair = lastName.find("  ");
    return initial + (pair == std::string::npos ? lastName : lastName.substr(0, pair + 1));
}

} // namespace il::domain

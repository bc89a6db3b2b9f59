/*
 * Collects a team in memory through chained calls and writes it out as a team file. player() adds
 * a player with a full set of default figures, and the setters after it change that last player
 * through last(). Names, the average and the RBI stand both in the roster entry and in the
 * player's block, so the calls that set them write both. Nothing reaches a file before write() or
 * save(), and the same builder can be written more than once.
 */
#include "support/TeamBuilder.h"

#include <cstdio>
#include <stdexcept>

#include "data/TeamFile.h"
#include "data/TeamFileName.h"
#include "support/Harness.h"

namespace il::test {

namespace {

std::string count(int n) {
    return std::to_string(n);
}

} // namespace

// The setters go through here, so one called before any player() fails with a clear message. The
// reference holds only until the next player is added, as the vector may then move its elements.
TeamBuilder::Player& TeamBuilder::last() {
    if (players_.empty()) {
        throw std::logic_error("TeamBuilder: add a player first");
    }
    return players_.back();
}

// GCC 12 warns, falsely, that copying a short literal into a string may overlap, once the
// assignments below are inlined (-Wrestrict); the warning stays on for the rest of the code.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
TeamBuilder& TeamBuilder::player(std::string lastName, std::string firstName, std::string number,
                                 std::string position) {
    Player p;
    // The roster entry takes copies first, because the same strings are moved into the block's
    // header below.
    p.entry.LastName = lastName;
    p.entry.FirstName = firstName;
    p.entry.Number = number;
    p.entry.PositionCode = position;
    p.entry.AvgText = "0";
    p.entry.RbiText = "0";
    PlayerHeader& h = p.block.header;
    h.SaveAnswer = "N";
    h.MenuAnswer = "N";
    h.Number = std::move(number);
    h.FirstName = std::move(firstName);
    h.LastName = std::move(lastName);
    h.Bats = "R";
    h.Throws = "R";
    h.Position = std::move(position);
    h.Errors.assign(1, '0');
    h.PutOuts.assign(1, '0');
    h.Assists.assign(1, '0');
    // All three batting lines start at "0"; batting() later changes only the first, not those
    // against right and left.
    for (BattingLine* line : {&p.block.batting, &p.block.vsRight, &p.block.vsLeft}) {
        for (const auto& f : BattingLine::Fields) {
            ((*line).*f.member).assign(1, '0');
        }
    }
    for (const auto& f : PitchingTotals::Fields) {
        (p.block.pitching.*f.member).assign(1, '0');
    }
    // Set after the loop, so that these texts stand even where Fields lists the same member.
    p.block.pitching.InningsText = "00.0";
    p.block.pitching.EraText = "0.00";
    p.block.pitching.PctText = "000";
    p.block.pitching.EraInnings = "9";
    players_.push_back(std::move(p));
    return *this;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// Names are padded to two digits: 7 gives "PLAYER07" and 12 gives "PLAYER12". Numbers wrap at 99
// and position codes at 10, so player 10 has position "0". Each call counts from 1 again, so a
// second call repeats the names.
TeamBuilder& TeamBuilder::players(int n) {
    for (int i = 1; i <= n; ++i) {
        std::string name = i < 10 ? "PLAYER0" : "PLAYER";
        name += count(i);
        player(name, "A", count(i % 99), count(i % 10));
    }
    return *this;
}

TeamBuilder& TeamBuilder::middleName(std::string name) {
    last().entry.MiddleName = name;
    last().block.header.MiddleName = std::move(name);
    return *this;
}

// Kept in the block alone; the roster entry is not changed.
TeamBuilder& TeamBuilder::hands(std::string bats, std::string throws) {
    last().block.header.Bats = std::move(bats);
    last().block.header.Throws = std::move(throws);
    return *this;
}

TeamBuilder& TeamBuilder::fielding(int errors, int putOuts, int assists) {
    PlayerHeader& h = last().block.header;
    h.Errors = count(errors);
    h.PutOuts = count(putOuts);
    h.Assists = count(assists);
    return *this;
}

TeamBuilder& TeamBuilder::batting(std::vector<int> counts) {
    // One less than the number of fields, because the first field is not set from this list.
    if (counts.size() > BattingLine::Fields.size() - 1) {
        throw std::invalid_argument("TeamBuilder: at most 14 batting counts");
    }
    BattingLine& line = last().block.batting;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // Shifted by one to pass over the first field: batting({10, 30}) puts "10" in Fields[1]
        // and "30" in Fields[2], and the later fields keep what they had.
        line.*BattingLine::Fields[i + 1].member = count(counts[i]);
    }
    // Copied after the loop, so the roster list shows the same RBI as the block.
    last().entry.RbiText = line.Rbi;
    return *this;
}

TeamBuilder& TeamBuilder::battingAverage(int thousandths) {
    // Written as whole thousandths without a point: 312 gives "312".
    last().block.batting.Avg = count(thousandths);
    last().entry.AvgText = count(thousandths);
    return *this;
}

// Nothing is worked out from these figures: ERA and percentage keep their defaults until
// pitchingTexts() sets them, so a test must give texts that agree.
TeamBuilder& TeamBuilder::pitching(int wins, int losses, int games, int gamesStarted,
                                   int completeGames, int shutouts, int saves, std::string innings,
                                   int hits, int earnedRuns, int walks, int strikeOuts) {
    PitchingTotals& p = last().block.pitching;
    p.Wins = count(wins);
    p.Losses = count(losses);
    p.Games = count(games);
    p.GamesStarted = count(gamesStarted);
    p.CompleteGames = count(completeGames);
    p.Shutouts = count(shutouts);
    p.Saves = count(saves);
    p.InningsText = std::move(innings);
    p.HitsAllowed = count(hits);
    p.EarnedRuns = count(earnedRuns);
    p.Walks = count(walks);
    p.StrikeOuts = count(strikeOuts);
    return *this;
}

TeamBuilder& TeamBuilder::pitchingTexts(std::string era, std::string pct, std::string eraInnings) {
    PitchingTotals& p = last().block.pitching;
    p.EraText = std::move(era);
    p.PctText = std::move(pct);
    p.EraInnings = std::move(eraInnings);
    return *this;
}

std::string TeamBuilder::fileName() const {
    return teamFileName("", "", teamName_);
}

void TeamBuilder::write(Files& files, std::string_view name) const {
    // Checked before the file is created, so a team that is too large leaves no new file behind.
    if (players_.size() > static_cast<std::size_t>(TeamFile::MaxPlayers)) {
        throw std::invalid_argument("TeamBuilder: at most 80 players");
    }
    TeamFile team = TeamFile::create(files, name);
    int slot = 1;
    // Blocks follow each other by PlayerBlock::Records: with the first at record 82 and five
    // records each, the players start at 82, 87 and 92.
    int block = TeamFile::FirstBlockRecord;
    for (const Player& p : players_) {
        // A copy, since the start of the block is known only here; the entries that roster() gives
        // do not get it.
        RosterEntry entry = p.entry;
        entry.BlockStart = count(block);
        team.writeBlockAt(block, p.block);
        team.writeRosterEntry(slot++, entry);
        block += PlayerBlock::Records;
    }
    // The slot is now one past the last player: slot 1 for an empty team, slot 81 for a full one.
    team.writeRosterEntry(slot, RosterEntry::endMarker());
    team.close();
}

std::string TeamBuilder::save(Harness& h) const {
    std::string name = fileName();
    write(h.files, name);
    return name;
}

} // namespace il::test

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/TeamFiles.h"
#include "data/TeamRecords.h"
#include "domain/season/SeasonFileUpdate.h"

namespace il {
class Files;
class FolderLock;
struct GameState;
} // namespace il

namespace il::domain {

// Several games added to one team file as one change, for a command that adds many at once
// (import-games): each game is added in memory to the file the one before it left, exactly as
// addGameToTeamFile adds it (SeasonUpdateStep.h: the same season addition and the same journal
// line, each chained on the digest of the one before), and the whole is written as one
// recoverable change (TeamFileChange): the new team file, its backup (the file before the last
// game, as the games added one by one would leave it), the journal's new lines in one append.
// The files so end with the bytes the updates one by one would give them, for the few syncs
// of one change instead of three a game.
//
// The change's intent is a file of its own (TeamFiles::intent), since an undo must cut the
// journal back to where the first of its lines begins: a copy killed at any step, or a disk
// failing at any write, sync or rename, leaves the team's files all old or all new once the
// next start has finished or undone it. Everything is done under the folder's lock, taken
// when the update is made and held until it is committed or dropped.
class SeasonBatchUpdate {
  public:
    // The team file named `teamFileName` as it is on the disk, once what a change left beside
    // it is finished or undone; for `newTeam` there is none yet and the change makes it
    // (startFrom gives its first bytes). `operation` names the change in its intent.
    SeasonBatchUpdate(Files& files, std::string_view teamFileName, std::string operation,
                      bool newTeam = false);
    ~SeasonBatchUpdate();
    SeasonBatchUpdate(const SeasonBatchUpdate&) = delete;
    SeasonBatchUpdate& operator=(const SeasonBatchUpdate&) = delete;

    // Before the first game: the team file the games go into in place of the one on the disk
    // (players added to its roster, a new team's file), put by the same change.
    void startFrom(std::string teamFile);
    // A new team's name put into the league list `listName` by the same change, once its team
    // file is in place.
    void joinLeague(std::string listName, std::string team);

    // The team file as the games added so far leave it, and its roster.
    const std::string& teamFile() const { return teamFile_; }
    const std::vector<RosterEntry>& roster() const { return roster_; }
    int games() const { return games_; }

    // Adds the game held in `game` (dated `date`, told of by `notes` as the season update
    // tells of it) after the ones added before it, in memory. Its lines follow their players
    // onto the roster (followRoster): a game with lines of players it does not hold is refused
    // with PlayersNotOnRoster and the update is as it was.
    void add(const GameState& game, const std::string& date, const GameLineNotes& notes = {});

    // Writes the change, when there is anything to write, and lets the folder go; once. A failure
    // before its commit point raises its RuntimeError with every file as it was; after it the
    // games are in, and the failure comes back as a notice, with a journal end set aside
    // before the change (as the season update sets it aside).
    std::vector<SeasonUpdateNotice> commit();

  private:
    void take(std::string teamFile); // the bytes the games go into

    Files& files_;
    TeamFiles names_;
    std::string operation_;
    std::unique_ptr<FolderLock> held_;
    bool newTeam_;
    bool restarted_ = false;  // startFrom given: the change puts the team file even without a game
    std::string teamFile_;    // the team file with the games added so far
    std::vector<int> blocks_; // its roster's blocks, which an addition leaves as they are
    std::string currentDigest_;
    std::string beforeLast_; // the team file before the last game added: the new backup
    std::vector<RosterEntry> roster_;
    std::string lines_; // the journal's new lines, each with its end of line
    std::string firstDate_;
    int games_ = 0;
    std::string listName_, joins_;
};

} // namespace il::domain

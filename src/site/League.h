#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameState.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/Careers.h"
#include "domain/league/GameProof.h"
#include "site/SiteSettings.h"

namespace il {
class Files;
} // namespace il

namespace il::site {

// One row of an export table, as `inningledger export` gives it: its values in the order of
// the table's columns, the player's name, number, position and hands first, then the figures.
struct ExportRow {
    std::shared_ptr<const std::vector<std::string>> columns;
    std::vector<std::string> values;
    // The value of `column`; empty when the table has no such column.
    const std::string& operator[](std::string_view column) const;
    // The value of `column` as the whole number it begins with, as atoi reads it (0 for none).
    int whole(std::string_view column) const;
    // The figures, after the player's identity, in the columns' order.
    std::span<const std::string> figures() const;
};

// The columns every export row begins with.
inline constexpr std::size_t IdentityColumns = 7;

// One player of a team: his rows of the season tables and the pages' names for him.
struct SitePlayer {
    ExportRow batting;
    ExportRow pitching;
    std::string name;   // "First Last", UTF-8
    std::string page;   // "players/bayport-okafor-otis.html"
    int eraInnings = 0; // the game's innings his ERA is worked out over (the team file's ERAI)
    // The person's lines in every season of the league and his career line (readSeasons),
    // shared by his stints; none for a player of a closed season read for the history.
    std::shared_ptr<const domain::PlayerCareer> career;
};

// One game of a team's journal that is in the season: the team's side as the journal holds
// it and its players' lines by roster slot (slot n is the team's player n - 1).
struct TeamGame {
    domain::JournalGame game;
    std::string opponent; // the game's opponent, trimmed, UTF-8
    GameState lines;
    std::vector<std::string> gone; // players of the game no longer on the roster
    std::string page;              // "games/2026-04-05-bayport-at-riverton.html"
};

// A line of a team's journal that does not read: the site counts it for nothing.
struct UnreadLine {
    int line = 0;       // from 1
    std::string damage; // why, as the journal reader says it
};

struct SiteTeam {
    std::string name;                // as the league list holds it, trimmed, UTF-8
    std::string page;                // "teams/bayport.html"
    std::vector<SitePlayer> players; // in roster order
    std::vector<TeamGame> games;     // in the order they were added
    std::vector<UnreadLine> unread;  // the journal's lines that do not read
    // The season did not start from zero with the journal: the totals hold games the journal
    // does not, so the game-by-game lines are not the whole season.
    bool totalsBeforeJournal = false;
    // The team's games: the journal's when it holds the season, else the most games any of
    // its players has.
    int teamGames = 0;
};

// A question of a game's proof and whose line it is of: a team's name, or "Both sides".
struct GameQuestion {
    std::string side; // UTF-8
    domain::ProofQuestion question;
};

// A game seen from both sides when both teams are in the league, else from the one.
struct SiteGame {
    std::string page;
    const SiteTeam* visitor = nullptr; // either may be absent: a team from outside the league
    const SiteTeam* home = nullptr;
    const TeamGame* visitorSide = nullptr;
    const TeamGame* homeSide = nullptr;
    std::string visitorName; // UTF-8
    std::string homeName;
    // The game's proof (gameQuestions), worked out once by pairGames for the results page and
    // the game's own.
    std::vector<GameQuestion> questions;
};

struct SiteLeague;

// A closed season of the league (seasons/NAME), read as a league of its own. Its team and
// player pages are those of this site: a team's or a person's page in the open season, empty
// when there is none.
struct PastSeason {
    std::string name;
    std::shared_ptr<const SiteLeague> league;
};

struct SiteLeague {
    SiteSettings settings; // the league's name and address, as publish keeps them
    // The season's name when the league's folder is a closed season of another league;
    // empty for the open season.
    std::string seasonName;
    std::vector<PastSeason> pastSeasons; // the closed seasons, in the order of their names
    // The export tables' figure columns in their order (after the player's name, number,
    // position and hands).
    std::vector<std::string> battingFigures;
    std::vector<std::string> pitchingFigures;
    std::vector<SiteTeam> teams; // in league list order
    std::vector<SiteGame> games; // by date, then page
};

// Reads the league in the data folder of `files`: its team list, every team file through the
// export tables and every journal through the domain, then its seasons (readSeasons).
// RuntimeError as the data files raise it.
SiteLeague readLeague(Files& files);

// The same, of one season alone: no careers, no closed seasons.
SiteLeague readSeason(Files& files);

// The league's closed seasons (each read by readSeason in its own folder) and each player's
// career across them, by the player register (players.csv) as it stands; a stint it does not
// hold yet is given its id as `export --career` would give it, and the register is not
// written. Done by readLeague.
void readSeasons(Files& files, SiteLeague& league);

// Names the team and player pages; done by readLeague. A page name comes from the names
// alone (spelt in ASCII): "teams/bayport.html", "players/bayport-okafor-otis.html". Names
// that clash are told apart by something of their own, never by their place in a list: two
// teams by a mark of their exact names, two players of one name on a team by their numbers
// (or, with none, the date of their first games).
void namePages(SiteLeague& league);

// Pairs the two sides of each game, names the game pages and proves each game; done by
// readLeague.
void pairGames(SiteLeague& league);

} // namespace il::site

#include "domain/season/SeasonClose.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "data/Json.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileImage.h"
#include "data/TeamFileName.h"
#include "domain/journal/GameJournal.h"
#include "domain/roster/NewPlayer.h"
#include "domain/roster/PlayerFields.h"
#include "domain/roster/PlayerRegister.h"
#include "domain/season/PendingChanges.h"
#include "services/Ascii.h"
#include "services/CodePage437.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il::domain {

namespace {

// Whether `name` is a folder: an entry that is there but not a file (the probe refuses what
// is not a regular file with error 75).
bool isFolder(Files& files, const std::string& name) {
    if (!files.hasEntry(name)) {
        return false;
    }
    try {
        return !files.probe(name);
    } catch (const RuntimeError& e) {
        if (e.number() == err::PathFileAccess) {
            return true;
        }
        throw;
    }
}

constexpr std::string_view IntentFile = "season-close.json";
constexpr std::string_view StagedEnd = ".season-next";
constexpr std::string_view SeasonsFolder = "seasons";
constexpr std::size_t LongestSeasonName = 64;

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool sameName(std::string_view a, std::string_view b) {
    return toUpperAscii(std::string(a)) == toUpperAscii(std::string(b));
}

// The files of a season in the league's folder, by their names there: the team files, their
// backups and journals, and what deleted teams and interrupted restores kept.
bool isSeasonFile(std::string_view name) {
    const std::string upper = toUpperAscii(std::string(name));
    for (std::string_view end : {".TEM", ".BAK", ".GAMES.JSONL", ".GAMES.DAMAGED", ".RST"}) {
        if (endsWith(upper, end) && upper.size() > end.size()) {
            return true;
        }
    }
    return upper.find(".DELETED-") != std::string::npos;
}

std::string stagedOf(std::string_view name) {
    // Appended, not `"." + ...`: GCC 12 warns falsely (-Wrestrict) on a literal put before a
    // temporary string.
    std::string staged(1, '.');
    staged += name;
    staged += StagedEnd;
    return staged;
}

// What the intent says: the season's name, the files and folders moved into its folder, the
// new files put in their place (each written aside first).
struct Plan {
    std::string season;
    std::vector<std::string> moves;
    std::vector<std::string> folders;
    std::vector<std::string> puts;
};

Json namesJson(const std::vector<std::string>& names) {
    Json list = Json::array();
    for (const std::string& n : names) {
        list.push_back(cp437::toUtf8(n));
    }
    return list;
}

std::vector<std::string> namesFrom(const Json& list) {
    std::vector<std::string> names;
    for (const Json& n : list) {
        cp437::Conversion c = cp437::fromUtf8(n.get<std::string>());
        if (!c.ok()) {
            throw std::runtime_error(c.problem);
        }
        names.push_back(std::move(c.codes));
    }
    return names;
}

std::string intentText(const Plan& plan) {
    Json j = Json::object();
    j["operation"] = "close-season";
    j["season"] = plan.season;
    j["moves"] = namesJson(plan.moves);
    j["folders"] = namesJson(plan.folders);
    j["puts"] = namesJson(plan.puts);
    return j.dump() + "\n";
}

constexpr JsonLimits IntentLimits{std::size_t{1} << 20, 4};

std::optional<Plan> planFromText(const std::string& text) {
    try {
        const Json j = readJson(text, IntentLimits);
        Plan p;
        p.season = j.at("season").get<std::string>();
        p.moves = namesFrom(j.at("moves"));
        p.folders = namesFrom(j.at("folders"));
        p.puts = namesFrom(j.at("puts"));
        if (!isSeasonName(p.season)) {
            return std::nullopt;
        }
        return p;
    } catch (const std::exception&) {
        return std::nullopt; // cut short while it was written: the change never began
    }
}

// Everything after the commit point, each step only when it is still to be done: the
// season's folder made, the old files and folders moved into it, the new files renamed into
// their places, the intent removed last.
void completeClose(Files& files, std::string_view listName, const Plan& plan) {
    auto beside = [&](const std::string& name) { return nameBeside(listName, name); };
    const std::string folder = seasonFolderName(listName, plan.season);
    auto inSeason = [&](const std::string& name) { return folder + name; };
    files.makeFolder(beside(std::string(SeasonsFolder)));
    files.makeFolder(folder.substr(0, folder.size() - 1));
    auto renewed = [&](const std::string& name) {
        return std::any_of(plan.puts.begin(), plan.puts.end(),
                           [&](const std::string& p) { return sameName(p, name); });
    };
    for (const std::string& name : plan.moves) {
        // A renewed file whose new version is in place already was moved before it.
        if (renewed(name) && !files.probe(beside(stagedOf(name)))) {
            continue;
        }
        if (files.probe(beside(name)) && !files.hasEntry(inSeason(name))) {
            files.rename(beside(name), inSeason(name));
        }
    }
    for (const std::string& name : plan.folders) {
        if (files.hasEntry(beside(name)) && !files.hasEntry(inSeason(name))) {
            files.rename(beside(name), inSeason(name));
        }
    }
    files.syncFolder(inSeason(plainFileName(listName)));
    for (const std::string& name : plan.puts) {
        if (files.probe(beside(stagedOf(name)))) {
            files.rename(beside(stagedOf(name)), beside(name));
        }
    }
    files.syncFolder(listName);
    files.remove(beside(std::string(IntentFile)));
}

// Takes back a close-season before its commit point: the intent first, so that a step that
// fails leaves either the whole change to be finished or nothing of it.
void undoClose(Files& files, std::string_view listName) {
    const std::string intent = nameBeside(listName, IntentFile);
    if (files.probe(intent)) {
        files.remove(intent);
    }
    for (const std::string& name : seasonCloseLeftovers(files, listName)) {
        if (endsWith(name, StagedEnd) && files.probe(nameBeside(listName, name))) {
            files.remove(nameBeside(listName, name));
        }
    }
}

// The new season's version of a team file: every player as nextSeasonFields makes him, and
// his roster entry as it was but for the season's average and runs batted in, blanked as the
// team data base blanks them when it erases a team's figures.
std::string nextSeasonTeamFile(const TeamFileImage& last, int& players) {
    TeamFileImage next = TeamFileImage::fromBytes(last.name(), last.bytes());
    const std::vector<RosterEntry> roster = last.roster();
    for (const RosterEntry& entry : roster) {
        const int block = entry.blockStart();
        next.setBlock(block, blockOf(nextSeasonFields(fieldsOf(last.block(block)))));
        ++players;
    }
    // The roster records' other bytes stay as they are: a record written again would align
    // the number as the team data base does not.
    std::string bytes = next.bytes();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        for (auto member : {&RosterEntry::AvgText, &RosterEntry::RbiText}) {
            const auto& f = RosterEntry::Fields[fieldIndex(member)];
            bytes.replace(
                i * static_cast<std::size_t>(TeamRecordLength) + static_cast<std::size_t>(f.offset),
                static_cast<std::size_t>(f.width), static_cast<std::size_t>(f.width), ' ');
        }
    }
    return bytes;
}

// Refuses to close a season that is closed already (its folder is there), or while a change
// cut short waits in the league's folder.
void refuseClosing(Files& files, std::string_view listName, std::string_view season,
                   const std::string& folder) {
    if (files.hasEntry(folder.substr(0, folder.size() - 1))) {
        throw RuntimeError(err::FileAlreadyExists, "the season " + std::string(season) +
                                                       " is closed already (its folder seasons/" +
                                                       std::string(season) + " is there)");
    }
    if (const std::vector<Leftover> left = leftoverChanges(files, listName); !left.empty()) {
        throw RuntimeError(err::PermissionDenied, "a change cut short is still waiting in the "
                                                  "league's folder: " +
                                                      left.front().file + ", " + left.front().what);
    }
}

// Writes the new files beside their names and then the intent, whose name on the disk is the
// commit point; a step that fails takes back what was written before the error goes on.
void stageClose(Files& files, std::string_view listName, const Plan& plan,
                const std::vector<std::pair<std::string, std::string>>& puts) {
    try {
        for (const auto& [name, bytes] : puts) {
            files.writeFile(nameBeside(listName, stagedOf(name)), bytes);
        }
        files.syncFolder(listName);
        files.writeFile(nameBeside(listName, std::string(IntentFile)), intentText(plan));
        files.syncFolder(listName); // the commit point: the intent's name is on the disk
    } catch (const RuntimeError&) {
        try {
            undoClose(files, listName);
        } catch (const RuntimeError&) {
            // What is left is finished or undone by the next start.
        }
        throw;
    }
}

} // namespace

bool isSeasonName(std::string_view name) {
    if (name.empty() || name.size() > LongestSeasonName || name.front() == '.' ||
        name.find("..") != std::string_view::npos ||
        sameName(name, PlayerRegister::CurrentSeason)) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    });
}

std::string seasonFolderName(std::string_view listName, std::string_view season) {
    return nameBeside(listName, std::string(SeasonsFolder) + "\\" + std::string(season) + "\\");
}

SeasonClosed closeSeason(Files& files, std::string_view listName, std::string_view season,
                         std::string_view printsFolder) {
    if (!isSeasonName(season)) {
        throw RuntimeError(err::BadFileName,
                           "'" + std::string(season) +
                               "' is not a season's name: use letters, digits, '-', '_' and "
                               "'.' (not first), at most 64, and not 'current'");
    }
    auto held = files.lock(listName);
    auto beside = [&](const std::string& name) { return nameBeside(listName, name); };
    SeasonClosed done;
    done.folder = seasonFolderName(listName, season);
    refuseClosing(files, listName, season, done.folder);

    // Everything read and worked out before anything is written.
    const std::string list = plainFileName(listName);
    const std::string listBytes = files.readWhole(listName, LeagueTeamList::MaxFileBytes);
    Plan plan;
    plan.season = std::string(season);
    std::vector<std::pair<std::string, std::string>> puts;
    const LeagueTeamList teams = LeagueTeamList::fromBytes(listBytes);
    for (const std::string& team : teams.names()) {
        const std::string teamFile = beside(teamFileName("", "", team));
        // An update whose team file's name a crash lost goes into the season it was made in.
        finishPendingChange(files, teamFile);
        const TeamFileImage image = TeamFileImage::load(files, teamFile);
        puts.emplace_back(plainFileName(teamFile), nextSeasonTeamFile(image, done.players));
        puts.emplace_back(plainFileName(journalFileName(teamFile)), std::string());
        ++done.teams;
    }
    puts.emplace_back(list, listBytes);
    const std::string registerName = beside(std::string(PlayerRegister::FileName));
    if (files.probe(registerName)) {
        PlayerRegister reg = PlayerRegister::load(files, registerName);
        reg.renameSeason(PlayerRegister::CurrentSeason, season);
        puts.emplace_back(std::string(PlayerRegister::FileName), reg.text());
    }
    for (const std::string& entry : files.namesBeside(listName)) {
        const std::string name(lastNamePart(entry));
        if ((sameName(name, list) || isSeasonFile(name)) && files.probe(entry)) {
            plan.moves.push_back(name);
        }
    }
    // Each team file before its journal and backup, so that no team file is ever left in the
    // league without the journal of its season; the league list last.
    std::stable_partition(plan.moves.begin(), plan.moves.end(), [](const std::string& name) {
        return endsWith(toUpperAscii(name), ".TEM");
    });
    std::stable_partition(plan.moves.begin(), plan.moves.end(),
                          [&](const std::string& name) { return !sameName(name, list); });
    if (!printsFolder.empty() && isFolder(files, beside(std::string(printsFolder)))) {
        plan.folders.emplace_back(printsFolder);
    }
    for (const auto& [name, bytes] : puts) {
        plan.puts.push_back(name);
    }
    done.moved = plan.moves;
    done.movedPrints = !plan.folders.empty();

    stageClose(files, listName, plan, puts);
    try {
        completeClose(files, listName, plan);
    } catch (const RuntimeError& e) {
        done.afterCommit.push_back(e);
    }
    return done;
}

std::optional<std::string> finishSeasonClose(Files& files, std::string_view listName) {
    const std::string intent = nameBeside(listName, IntentFile);
    std::vector<std::string> left = seasonCloseLeftovers(files, listName);
    if (left.empty()) {
        return std::nullopt;
    }
    auto held = files.lock(listName);
    std::optional<Plan> plan;
    if (files.probe(intent)) {
        plan = planFromText(files.readWhole(intent));
    }
    if (!plan) {
        undoClose(files, listName);
        return "undid an interrupted close-season";
    }
    completeClose(files, listName, *plan);
    return "finished an interrupted close-season of " + plan->season;
}

std::vector<std::string> seasonCloseLeftovers(Files& files, std::string_view listName) {
    std::vector<std::string> left;
    std::vector<std::string> names;
    try {
        names = files.namesBeside(listName);
    } catch (const RuntimeError&) {
        return left;
    }
    for (const std::string& entry : names) {
        const std::string name(lastNamePart(entry));
        if (name == IntentFile ||
            (name.size() > 1 && name.front() == '.' && endsWith(name, StagedEnd))) {
            left.push_back(name);
        }
    }
    return left;
}

std::vector<std::string> closedSeasons(Files& files, std::string_view listName) {
    std::vector<std::string> seasons;
    const std::string inside =
        nameBeside(listName, std::string(SeasonsFolder) + "\\" + plainFileName(listName));
    std::vector<std::string> names;
    try {
        names = files.namesBeside(inside);
    } catch (const RuntimeError&) {
        return seasons;
    }
    for (const std::string& entry : names) {
        const std::string name(lastNamePart(entry));
        if (isSeasonName(name) &&
            files.probe(seasonFolderName(listName, name) + plainFileName(listName))) {
            seasons.push_back(name);
        }
    }
    std::sort(seasons.begin(), seasons.end());
    return seasons;
}

} // namespace il::domain

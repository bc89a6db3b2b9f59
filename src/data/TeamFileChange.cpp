#include "data/TeamFileChange.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "data/FileDigest.h"
#include "data/Json.h"
#include "data/LeagueTeamList.h"
#include "services/CodePage437.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

namespace {

constexpr std::string_view StagedSuffix = ".staged";
constexpr std::string_view IntentSuffix = ".PENDING.json";

std::string baseOf(std::string_view teamFileName) {
    std::string plain = plainFileName(teamFileName);
    auto dot = plain.rfind('.');
    return dot == std::string::npos ? plain : plain.substr(0, dot);
}

// The parsed intent file.
struct Plan {
    std::string operation;
    std::string teamFile; // as the folder calls it
    std::string commitDigest;
    std::vector<std::string> puts;
    std::vector<std::pair<std::string, std::int64_t>> appends;
    std::vector<std::pair<std::string, std::string>> moves;
    std::vector<std::string> removals;
    std::string leagueList, joins, leaves;
};

// Names and texts as the files and the list hold them (the league's code page), kept in the
// intent as UTF-8.
Json text(const std::string& codes) {
    return cp437::toUtf8(codes);
}

std::string codesOf(const Json& value) {
    if (!value.is_string()) {
        throw std::runtime_error("a text was expected");
    }
    cp437::Conversion c = cp437::fromUtf8(value.get_ref<const std::string&>());
    if (!c.ok()) {
        throw std::runtime_error(c.problem);
    }
    return std::move(c.codes);
}

// An intent file is a few hundred bytes; anything far larger is not one.
constexpr JsonLimits IntentLimits{std::size_t{64} << 10, 4};

Plan planFromText(std::string_view intent) {
    try {
        const Json j = readJson(intent, IntentLimits);
        Plan p;
        p.operation = codesOf(j.at("operation"));
        p.teamFile = codesOf(j.at("teamFile"));
        p.commitDigest = codesOf(j.at("commitDigest"));
        for (const Json& n : j.at("puts")) {
            p.puts.push_back(codesOf(n));
        }
        for (const Json& a : j.at("appends")) {
            const Json& from = a.at("from");
            if (!from.is_number_integer()) {
                throw std::runtime_error("\"from\" is not a whole number");
            }
            p.appends.emplace_back(codesOf(a.at("file")), from.get<std::int64_t>());
        }
        for (const Json& m : j.at("moves")) {
            p.moves.emplace_back(codesOf(m.at("file")), codesOf(m.at("to")));
        }
        for (const Json& r : j.at("removals")) {
            p.removals.push_back(codesOf(r));
        }
        p.leagueList = codesOf(j.at("leagueList"));
        p.joins = codesOf(j.at("joins"));
        p.leaves = codesOf(j.at("leaves"));
        return p;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("not an intent: ") + e.what());
    }
}

void changeLeague(Files& files, const std::string& listName, const std::string& joins,
                  const std::string& leaves) {
    if (listName.empty() || (joins.empty() && leaves.empty())) {
        return;
    }
    LeagueTeamList list = LeagueTeamList::load(files, listName);
    bool changed = false;
    if (!joins.empty()) {
        changed = list.add(joins) || changed;
    }
    if (!leaves.empty()) {
        changed = list.remove(leaves) || changed;
    }
    if (changed) {
        list.save(files, listName);
    }
}

// Takes an append back: the file cut to its length before, or removed when the change made it
// (`length` -1).
void truncateTo(Files& files, const std::string& name, std::int64_t length) {
    if (!files.probe(name)) {
        return;
    }
    if (length < 0) {
        files.remove(name);
        return;
    }
    auto file = files.open(name);
    if (file->size() > length) {
        file->truncate(length);
        file->sync();
    }
}

} // namespace

std::string stagedName(std::string_view teamFileName, std::string_view name) {
    std::string staged(1, '.');
    staged.append(plainFileName(name)).append(StagedSuffix);
    return nameBeside(teamFileName, staged);
}

std::string intentName(std::string_view teamFileName) {
    return nameBeside(teamFileName, baseOf(teamFileName) + std::string(IntentSuffix));
}

TeamFileChange::TeamFileChange(Files& files, std::string teamFileName, std::string operation,
                               Intent intent)
    : files_(files), teamFileName_(std::move(teamFileName)), operation_(std::move(operation)),
      intent_(intent) {}

void TeamFileChange::put(std::string_view name, std::string bytes) {
    Put p{plainFileName(name), std::move(bytes)};
    // The team file goes first: a staged backup without a staged team file beside it is a
    // change that reached its commit point.
    if (p.name == plainFileName(teamFileName_)) {
        puts_.insert(puts_.begin(), std::move(p));
    } else {
        puts_.push_back(std::move(p));
    }
}

void TeamFileChange::append(std::string_view name, std::string bytes,
                            std::unique_ptr<StoredFile> opened) {
    appends_.push_back({plainFileName(name), std::move(bytes)});
    appendTo_.push_back(std::move(opened));
}

void TeamFileChange::moveAside(std::string_view name, std::string_view aside) {
    moves_.emplace_back(plainFileName(name), plainFileName(aside));
}

void TeamFileChange::remove(std::string_view name) {
    removals_.push_back(plainFileName(name));
}

void TeamFileChange::joinLeague(std::string listName, std::string teamName) {
    leagueList_ = std::move(listName);
    joins_ = std::move(teamName);
}

void TeamFileChange::leaveLeague(std::string listName, std::string teamName) {
    leagueList_ = std::move(listName);
    leaves_ = std::move(teamName);
}

std::string TeamFileChange::intentText() const {
    Json j = Json::object();
    j["operation"] = text(operation_);
    j["teamFile"] = text(plainFileName(teamFileName_));
    j["commitDigest"] = "";
    j["puts"] = Json::array();
    for (const Put& p : puts_) {
        j["puts"].push_back(text(p.name));
        if (p.name == plainFileName(teamFileName_)) {
            j["commitDigest"] = fileDigest(p.bytes);
        }
    }
    j["appends"] = Json::array();
    for (std::size_t i = 0; i < appends_.size(); ++i) {
        j["appends"].push_back(Json{{"file", text(appends_[i].name)}, {"from", appendFrom_[i]}});
    }
    j["moves"] = Json::array();
    for (const auto& [name, aside] : moves_) {
        j["moves"].push_back(Json{{"file", text(name)}, {"to", text(aside)}});
    }
    j["removals"] = Json::array();
    for (const std::string& r : removals_) {
        j["removals"].push_back(text(r));
    }
    j["leagueList"] = text(leagueList_);
    j["joins"] = text(joins_);
    j["leaves"] = text(leaves_);
    return j.dump() + "\n";
}

std::vector<RuntimeError> TeamFileChange::commit() {
    auto held = files_.lock(teamFileName_);
    const std::string teamFile = plainFileName(teamFileName_);
    auto beside = [&](const std::string& name) { return nameBeside(teamFileName_, name); };
    const bool putsTeamFile = !puts_.empty() && puts_.front().name == teamFile;
    const bool withIntentFile = intent_ == Intent::File;
    int appended = 0;
    bool committed = false;
    std::vector<RuntimeError> failures;
    try {
        // A rename that cannot be made is found before anything is written.
        for (const Put& p : puts_) {
            files_.checkReplaceable(beside(p.name));
        }
        for (std::size_t i = 0; i < appends_.size(); ++i) {
            if (!appendTo_[i] && files_.probe(beside(appends_[i].name))) {
                appendTo_[i] = files_.open(beside(appends_[i].name));
            }
            appendFrom_.push_back(appendTo_[i] ? appendTo_[i]->size() : -1); // -1: made here
        }
        // A change of the team file says first what it makes: until the team file is its new
        // version, the next start undoes it. A change without one is committed by its intent,
        // written once every new version is whole on the disk.
        if (withIntentFile && putsTeamFile) {
            intentWritten_ = true;
            files_.writeFile(intentName(teamFileName_), intentText());
        }
        for (const Put& p : puts_) {
            files_.writeFile(stagedName(teamFileName_, p.name), p.bytes);
        }
        if (withIntentFile && !putsTeamFile) {
            intentWritten_ = true;
            files_.writeFile(intentName(teamFileName_), intentText());
            committed = true;
        }
        if (withIntentFile) {
            // The intent and the staged files have their names on the disk before the commit.
            files_.syncFolder(teamFileName_);
        }
        for (std::size_t i = 0; i < appends_.size(); ++i) {
            appended = static_cast<int>(i) + 1;
            if (!appendTo_[i]) {
                appendTo_[i] = files_.open(beside(appends_[i].name));
            }
            appendTo_[i]->writeAt(std::max<std::int64_t>(appendFrom_[i], 0), appends_[i].bytes);
            appendTo_[i]->sync();
        }
        if (putsTeamFile) {
            files_.rename(stagedName(teamFileName_, teamFile), teamFileName_);
            committed = true;
        }
    } catch (const RuntimeError& e) {
        if (!committed) {
            undo(appended);
            throw;
        }
        failures.push_back(e);
        return failures;
    }

    // The commit point is passed: the change stands, whatever fails from here on, and what is
    // left undone is finished by the next start.
    try {
        if (putsTeamFile) {
            files_.syncFolder(teamFileName_);
        }
        // The league list first: a team leaves it before its files go, and joins it once its
        // team file is in place.
        changeLeague(files_, leagueList_, joins_, leaves_);
        for (const Put& p : puts_) {
            if (p.name != teamFile) {
                files_.rename(stagedName(teamFileName_, p.name), beside(p.name));
            }
        }
        // A removed team file goes before the files of its seasons are moved aside, so that
        // no team file is ever left without them.
        for (const std::string& r : removals_) {
            if (files_.probe(beside(r))) {
                files_.remove(beside(r));
            }
        }
        for (const auto& [name, aside] : moves_) {
            if (files_.probe(beside(name))) {
                files_.rename(beside(name), beside(aside));
            }
        }
        if (puts_.size() > (putsTeamFile ? 1u : 0u) || !moves_.empty()) {
            files_.syncFolder(teamFileName_);
        }
        if (intentWritten_) {
            files_.remove(intentName(teamFileName_));
        }
    } catch (const RuntimeError& e) {
        failures.push_back(e);
    }
    return failures;
}

void TeamFileChange::undo(int appended) {
    // Each step on its own: what cannot be undone now is undone by the next start. The intent
    // goes last, so that it is there while anything of the change is.
    for (int i = 0; i < appended; ++i) {
        try {
            truncateTo(files_,
                       nameBeside(teamFileName_, appends_[static_cast<std::size_t>(i)].name),
                       appendFrom_[static_cast<std::size_t>(i)]);
        } catch (const RuntimeError&) {
        }
    }
    for (const Put& p : puts_) {
        try {
            const std::string staged = stagedName(teamFileName_, p.name);
            if (files_.probe(staged)) {
                files_.remove(staged);
            }
        } catch (const RuntimeError&) {
        }
    }
    if (intentWritten_) {
        try {
            files_.remove(intentName(teamFileName_));
        } catch (const RuntimeError&) {
        }
    }
}

PendingChange findPendingChange(Files& files, std::string_view teamFileName) {
    PendingChange found;
    const std::string base = baseOf(teamFileName);
    const std::string intent = plainFileName(intentName(teamFileName));
    for (const std::string& name : files.namesBeside(teamFileName)) {
        std::string_view part = lastNamePart(name);
        if (part == intent) {
            found.intentFile = true;
        } else if (part.size() > base.size() + 1 + StagedSuffix.size() && part.front() == '.' &&
                   part.substr(1, base.size() + 1) == base + "." &&
                   part.substr(part.size() - StagedSuffix.size()) == StagedSuffix) {
            found.staged.push_back(name);
        }
    }
    return found;
}

std::string pendingOperation(Files& files, std::string_view teamFileName) {
    try {
        return planFromText(files.readWhole(intentName(teamFileName))).operation;
    } catch (const std::runtime_error&) {
        return "an unreadable change";
    }
}

std::optional<std::string> finishPendingIntent(Files& files, std::string_view teamFileName) {
    const std::string intent = intentName(teamFileName);
    if (!files.probe(intent)) {
        return std::nullopt;
    }
    auto beside = [&](const std::string& name) {
        return nameBeside(teamFileName, plainFileName(name));
    };
    std::optional<Plan> plan;
    try {
        plan = planFromText(files.readWhole(intent));
    } catch (const std::runtime_error&) {
        // An intent cut short while it was written: the change never went further.
    }
    const std::string team = plainFileName(teamFileName);
    bool committed = false;
    if (plan) {
        committed = plan->commitDigest.empty() ||
                    (files.probe(teamFileName) &&
                     fileDigest(files.readWhole(teamFileName)) == plan->commitDigest);
    }
    if (committed) {
        changeLeague(files, plan->leagueList, plan->joins, plan->leaves);
        for (const std::string& p : plan->puts) {
            const std::string staged = stagedName(teamFileName, p);
            if (!files.probe(staged)) {
                continue;
            }
            if (p == team) {
                files.remove(staged); // the team file holds these bytes already
            } else {
                files.rename(staged, beside(p));
            }
        }
        for (const std::string& r : plan->removals) {
            if (files.probe(beside(r))) {
                files.remove(beside(r));
            }
        }
        for (const auto& [name, aside] : plan->moves) {
            if (files.probe(beside(name))) {
                files.rename(beside(name), beside(aside));
            }
        }
    } else {
        if (plan) {
            for (const auto& [name, from] : plan->appends) {
                truncateTo(files, beside(name), from);
            }
        }
        for (const std::string& staged : findPendingChange(files, teamFileName).staged) {
            files.remove(staged);
        }
    }
    files.syncFolder(teamFileName);
    files.remove(intent);
    const std::string what = plan ? plan->operation : std::string("change");
    return std::string(committed ? "finished" : "undid") + " an interrupted " + what + " of " +
           team;
}

} // namespace il

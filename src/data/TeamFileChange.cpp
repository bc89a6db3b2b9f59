#include "data/TeamFileChange.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "data/FileDigest.h"
#include "data/Json.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFileName.h"
#include "data/TeamFiles.h"
#include "services/Ascii.h"
#include "services/CodePage437.h"
#include "services/FileStore.h"
#include "services/Files.h"

namespace il {

namespace {

// The parsed intent file.
struct Plan {
    std::string operation;
    std::string teamFile; // as the folder calls it
    std::string commitDigest;
    std::vector<std::string> puts;
    struct Append {
        std::string file;
        std::int64_t from = 0;   // its length before; -1 when the change made it
        std::int64_t length = 0; // the bytes appended; -1 when the intent does not say
    };
    std::vector<Append> appends;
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
            // An intent of an earlier version does not say how many bytes it appended.
            const Json length = a.contains("length") ? a.at("length") : Json(-1);
            if (!from.is_number_integer() || !length.is_number_integer()) {
                throw std::runtime_error("\"from\" or \"length\" is not a whole number");
            }
            p.appends.push_back(
                {codesOf(a.at("file")), from.get<std::int64_t>(), length.get<std::int64_t>()});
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

// The league list's new bytes with the team joined to it or taken out of it; nothing when
// the change leaves it as it is. Read (and a full list refused) before the change's commit
// point, and written after it without a second read: the caller holds the list's folder, so
// the bytes on the disk are still these.
std::optional<std::string> changedLeague(Files& files, const std::string& listName,
                                         const std::string& joins, const std::string& leaves) {
    if (listName.empty() || (joins.empty() && leaves.empty())) {
        return std::nullopt;
    }
    std::string old;
    try {
        old = files.readWhole(listName, LeagueTeamList::MaxFileBytes);
    } catch (const RuntimeError& e) {
        if (e.number() != err::FileNotFound) {
            throw;
        }
        throw RuntimeError(err::FileNotFound, "league team list " + listName + " not found");
    }
    LeagueTeamList list = LeagueTeamList::fromBytes(old);
    bool changed = false;
    if (!joins.empty()) {
        changed = list.add(joins) || changed;
    }
    if (!leaves.empty()) {
        changed = list.remove(leaves) || changed;
    }
    if (!changed) {
        return std::nullopt;
    }
    return list.savedOver(old);
}

void changeLeague(Files& files, const std::string& listName, const std::string& joins,
                  const std::string& leaves) {
    if (listName.empty()) {
        return;
    }
    auto held = files.lock(listName);
    if (std::optional<std::string> bytes = changedLeague(files, listName, joins, leaves)) {
        files.replaceWhole(listName, *bytes);
    }
}

[[noreturn]] void disagrees(const std::string& intent, const std::string& why) {
    throw RuntimeError(err::BadRecordNumber,
                       "the interrupted change in " + intent + " does not agree with the files (" +
                           why +
                           "); nothing of it was finished or undone: look at the files, "
                           "then remove " +
                           intent);
}

// The length of the file `name` that an append recorded as `from` (its length before; -1:
// made by the change) and `length` bytes long has left: its old bytes followed by part of the
// append at most. RuntimeError when it is anything else, which is not the change's to cut;
// nothing when the file is absent.
std::optional<std::int64_t> appendedLength(Files& files, const std::string& intent,
                                           const std::string& name, std::int64_t from,
                                           std::int64_t length) {
    if (!files.probe(name)) {
        return std::nullopt;
    }
    const std::int64_t size = files.open(name)->size();
    const std::int64_t before = std::max<std::int64_t>(from, 0);
    if (length < 0) {
        // Not said: a file the change made cannot be told from one made otherwise.
        if (size < before || (from < 0 && size > 0)) {
            disagrees(intent, name + " is " + std::to_string(size) +
                                  " bytes, and the intent does not say how many it appended");
        }
        return size;
    }
    if (size < before || size > before + length) {
        disagrees(intent, name + " is " + std::to_string(size) + " bytes, not " +
                              std::to_string(before) + " to " + std::to_string(before + length));
    }
    return size;
}

// Takes an append back (once appendedLength has found the file as the append left it): the
// file cut to its length before, or removed when the change made it.
void takeBack(Files& files, const std::string& intent, const std::string& name, std::int64_t from,
              std::int64_t length) {
    std::optional<std::int64_t> size = appendedLength(files, intent, name, from, length);
    if (!size) {
        return;
    }
    if (from < 0) {
        files.remove(name);
    } else if (*size > from) {
        auto file = files.open(name);
        file->truncate(from);
        file->sync();
    }
}

// Every name and figure of an intent checked before anything is done with it: its team file
// the one it lies beside, every file one of that team's own ("TIGERS.BAK", not "tlx01.dat" or
// another team's), a removal only the team file, a move onto a name that is free, each append
// within the bytes it says it added, the league list the league's and its team this one. A
// hand-made or damaged intent is so refused instead of cutting or removing what is not its.
void checkPlan(Files& files, const Plan& plan, const TeamFiles& names, const std::string& intent) {
    const std::string& team = names.plain;
    const std::string base = names.base + ".";
    auto ownFile = [&](const std::string& name, const char* what) {
        const bool plain = name.find_first_of("/\\:") == std::string::npos;
        const bool own = name.size() > base.size() && name.compare(0, base.size(), base) == 0 &&
                         plainFileName(name) == name;
        const bool special =
            name == plainFileName(intent) || (name.size() >= StagedSuffix.size() &&
                                              name.compare(name.size() - StagedSuffix.size(),
                                                           StagedSuffix.size(), StagedSuffix) == 0);
        if (!plain || !own || special) {
            disagrees(intent, std::string(what) + " " + name + " is not a file of " + team);
        }
    };
    if (!sameIgnoringCase(plan.teamFile, team)) {
        disagrees(intent, "it is the change of " + plan.teamFile + ", not of " + team);
    }
    if (!plan.commitDigest.empty() &&
        std::find(plan.puts.begin(), plan.puts.end(), plan.teamFile) == plan.puts.end()) {
        disagrees(intent, "it commits a team file it does not put");
    }
    for (const std::string& p : plan.puts) {
        ownFile(p, "the file put");
    }
    for (const Plan::Append& a : plan.appends) {
        ownFile(a.file, "the file appended to");
        if (a.from < -1 || a.length < -1) {
            disagrees(intent, "an append to " + a.file + " from " + std::to_string(a.from) +
                                  " of " + std::to_string(a.length) + " bytes");
        }
    }
    for (const std::string& r : plan.removals) {
        if (r != plan.teamFile) {
            disagrees(intent, "the file removed, " + r + ", is not the team file");
        }
    }
    for (const auto& [name, aside] : plan.moves) {
        ownFile(name, "the file moved");
        ownFile(aside, "the name moved to");
        if (files.probe(names.beside(name)) && files.probe(names.beside(aside))) {
            disagrees(intent, "it moves " + name + " over " + aside + ", which is there");
        }
    }
    const std::string listName =
        std::string(LeagueTeamList::FileBase) + std::string(LeagueTeamList::FileExtension);
    if (!plan.leagueList.empty() && !sameIgnoringCase(lastNamePart(plan.leagueList), listName)) {
        disagrees(intent, "the league list " + plan.leagueList + " is not " + listName);
    }
    for (const std::string& named : {plan.joins, plan.leaves}) {
        if (!named.empty() &&
            !sameIgnoringCase(plainFileName(il::teamFileName("", "", named)), team)) {
            disagrees(intent, "the team " + named + " is not the team of " + team);
        }
    }
}

// Whether the change of `plan` reached its commit point: it puts no team file (its intent was
// the commit point), or the team file on the disk is the one it makes.
bool isCommitted(Files& files, const Plan& plan, const TeamFiles& names) {
    return plan.commitDigest.empty() ||
           (files.probe(names.teamFile) &&
            fileDigest(files.readWhole(names.teamFile)) == plan.commitDigest);
}

// checkPlan, and for a change to be undone every append as it would be taken back, all before
// any of it is.
void checkAgainstFiles(Files& files, const Plan& plan, bool committed, const TeamFiles& names,
                       const std::string& intent) {
    checkPlan(files, plan, names, intent);
    if (!committed) {
        for (const Plan::Append& a : plan.appends) {
            appendedLength(files, intent, names.beside(a.file), a.from, a.length);
        }
    }
}

} // namespace

TeamFileChange::TeamFileChange(Files& files, TeamFiles names, std::string operation, Intent intent)
    : files_(files), names_(std::move(names)), operation_(std::move(operation)), intent_(intent) {}

TeamFileChange::~TeamFileChange() = default;

void TeamFileChange::put(std::string_view name, std::string bytes) {
    std::string plain = plainFileName(name);
    if (plain == names_.plain) {
        putTeamFile(std::move(bytes));
        return;
    }
    std::string file = names_.beside(plain);
    std::string staged = names_.staged(plain);
    puts_.push_back({std::move(plain), std::move(bytes), std::move(file), std::move(staged)});
}

void TeamFileChange::putTeamFile(std::string bytes) {
    // The team file goes first: a staged backup without a staged team file beside it is a
    // change that reached its commit point.
    puts_.insert(puts_.begin(),
                 {names_.plain, std::move(bytes), names_.teamFile, names_.stagedTeamFile});
}

void TeamFileChange::keepTeamFileAsBackup() {
    puts_.push_back(
        {plainFileName(names_.backup), {}, names_.backup, names_.stagedBackup, names_.teamFile});
}

void TeamFileChange::append(std::string_view name, std::string bytes,
                            std::unique_ptr<StoredFile> opened) {
    std::string plain = plainFileName(name);
    std::string file = names_.beside(plain);
    appends_.push_back({std::move(plain), std::move(bytes), std::move(file), {}});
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
    j["teamFile"] = text(names_.plain);
    j["commitDigest"] = "";
    j["puts"] = Json::array();
    for (const Put& p : puts_) {
        j["puts"].push_back(text(p.name));
        if (p.name == names_.plain) {
            j["commitDigest"] = fileDigest(p.bytes);
        }
    }
    j["appends"] = Json::array();
    for (std::size_t i = 0; i < appends_.size(); ++i) {
        j["appends"].push_back(
            Json{{"file", text(appends_[i].name)},
                 {"from", appendFrom_[i]},
                 {"length", static_cast<std::int64_t>(appends_[i].bytes.size())}});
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

bool TeamFileChange::putsTeamFile() const {
    return !puts_.empty() && puts_.front().name == names_.plain;
}

std::vector<RuntimeError> TeamFileChange::commit() {
    auto held = files_.lock(names_.teamFile);
    appended_ = 0;
    committed_ = false;
    try {
        stage();
        passCommitPoint();
    } catch (const RuntimeError& e) {
        listHeld_.reset();
        if (!committed_) {
            undo();
            throw;
        }
        return {e};
    }
    std::vector<RuntimeError> failures = finish();
    listHeld_.reset();
    return failures;
}

void TeamFileChange::stage() {
    const bool withIntentFile = intent_ == Intent::File;
    // A rename that cannot be made is found before anything is written.
    for (const Put& p : puts_) {
        files_.checkReplaceable(p.file);
    }
    // So is a league list that cannot be read, or is full: it is read once, here.
    if (!leagueList_.empty()) {
        listHeld_ = files_.lock(leagueList_);
        newList_ = changedLeague(files_, leagueList_, joins_, leaves_);
    }
    appendFrom_.clear();
    for (std::size_t i = 0; i < appends_.size(); ++i) {
        if (!appendTo_[i] && files_.probe(appends_[i].file)) {
            appendTo_[i] = files_.open(appends_[i].file);
        }
        appendFrom_.push_back(appendTo_[i] ? appendTo_[i]->size() : -1); // -1: made here
    }
    // A change of the team file says first what it makes: until the team file is its new
    // version, the next start undoes it. A change without one is committed by its intent,
    // written once every new version is whole on the disk.
    if (withIntentFile && putsTeamFile()) {
        intentWritten_ = true;
        files_.writeFile(names_.intent, intentText());
    }
    for (const Put& p : puts_) {
        if (p.sameAs.empty()) {
            // Its data synced (writeFile): the bytes are on the disk before the intent that
            // commits them, so that no team file is ever half-written bytes and a journal line
            // never stands without the file it names.
            files_.writeFile(p.staged, p.bytes);
        } else {
            files_.link(p.sameAs, p.staged);
        }
    }
    if (withIntentFile && !putsTeamFile()) {
        intentWritten_ = true;
        files_.writeFile(names_.intent, intentText());
        committed_ = true;
    }
    if (withIntentFile) {
        // The intent and the staged files have their names on the disk before the commit.
        files_.syncFolder(names_.teamFile);
    }
    for (std::size_t i = 0; i < appends_.size(); ++i) {
        appended_ = static_cast<int>(i) + 1;
        if (!appendTo_[i]) {
            appendTo_[i] = files_.open(appends_[i].file);
            // Made here, so empty: an append never starts at byte 0 of a file with bytes.
            if (appendTo_[i]->size() != 0) {
                throw RuntimeError(err::PermissionDenied,
                                   "file " + appends_[i].name +
                                       " was made by someone else while it was appended to");
            }
        }
        appendTo_[i]->writeAt(std::max<std::int64_t>(appendFrom_[i], 0), appends_[i].bytes);
        // The line's sync: for a change whose intent is its journal line, the commit point.
        appendTo_[i]->sync();
    }
    if (intent_ == Intent::JournalLine && !appends_.empty()) {
        // The line is whole on the disk, after the staged team file's bytes: the change stands.
        committed_ = true;
    }
}

void TeamFileChange::passCommitPoint() {
    // For an intent of its own the rename is the commit point; for a journal line, which was
    // it, the rename only puts the new file where its readers look (a failure is reported).
    if (putsTeamFile()) {
        files_.rename(names_.stagedTeamFile, names_.teamFile);
        committed_ = true;
    }
}

std::vector<RuntimeError> TeamFileChange::finish() {
    // The commit point is passed: the change stands, whatever fails from here on, and what is
    // left undone is finished by the next start.
    try {
        if (putsTeamFile() && intent_ == Intent::File) {
            // The team file's new name on the disk before its other files change: a crash
            // after this finds the change committed by its intent's digest. A change whose
            // intent is its journal line needs none: its line said as much already.
            files_.syncFolder(names_.teamFile);
        }
        // The league list first: a team leaves it before its files go, and joins it once its
        // team file is in place.
        if (newList_) {
            files_.replaceWhole(leagueList_, *newList_);
        }
        for (const Put& p : puts_) {
            if (p.name != names_.plain) {
                files_.rename(p.staged, p.file);
            }
        }
        // A removed team file goes before the files of its seasons are moved aside, so that
        // no team file is ever left without them.
        for (const std::string& r : removals_) {
            if (files_.probe(names_.beside(r))) {
                files_.remove(names_.beside(r));
            }
        }
        for (const auto& [name, aside] : moves_) {
            if (files_.probe(names_.beside(name))) {
                files_.rename(names_.beside(name), names_.beside(aside));
            }
        }
        // The other names on the disk before the intent file goes. A change whose intent is
        // its journal line has nothing to remove after them and needs no sync of its own: a
        // rename lost to a crash leaves its staged file, which the next start puts in place
        // (the team file is then the one the line makes).
        if (intent_ == Intent::File &&
            (puts_.size() > (putsTeamFile() ? 1u : 0u) || !moves_.empty())) {
            files_.syncFolder(names_.teamFile);
        }
        if (intentWritten_) {
            files_.remove(names_.intent);
        }
    } catch (const RuntimeError& e) {
        return {e};
    }
    return {};
}

void TeamFileChange::undo() {
    // Each step on its own: what cannot be undone now is undone by the next start. The intent
    // goes last, so that it is there while anything of the change is.
    for (int i = 0; i < appended_; ++i) {
        const auto n = static_cast<std::size_t>(i);
        try {
            appendTo_[n].reset();
            takeBack(files_, names_.intent, appends_[n].file, appendFrom_[n],
                     static_cast<std::int64_t>(appends_[n].bytes.size()));
        } catch (const RuntimeError&) {
        }
    }
    for (const Put& p : puts_) {
        try {
            if (files_.probe(p.staged)) {
                files_.remove(p.staged);
            }
        } catch (const RuntimeError&) {
        }
    }
    if (intentWritten_) {
        try {
            files_.remove(names_.intent);
        } catch (const RuntimeError&) {
        }
    }
}

PendingChange findPendingChange(Files& files, const TeamFiles& names) {
    PendingChange found;
    const std::string& base = names.base;
    const std::string intent = plainFileName(names.intent);
    for (const std::string& name : files.namesBeside(names.teamFile)) {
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

std::string pendingOperation(Files& files, const TeamFiles& names) {
    try {
        return planFromText(files.readWhole(names.intent)).operation;
    } catch (const std::runtime_error&) {
        return "an unreadable change";
    }
}

std::optional<std::string> pendingDisagreement(Files& files, const TeamFiles& names) {
    const std::string& intent = names.intent;
    try {
        const Plan plan = planFromText(files.readWhole(intent));
        checkAgainstFiles(files, plan, isCommitted(files, plan, names), names,
                          plainFileName(intent));
    } catch (const RuntimeError& e) {
        return std::string(e.what());
    } catch (const std::runtime_error&) {
        // Cut short while it was written: undone by the next start.
    }
    return std::nullopt;
}

std::optional<std::string> finishPendingIntent(Files& files, const TeamFiles& names) {
    const std::string& intent = names.intent;
    if (!files.probe(intent)) {
        return std::nullopt;
    }
    auto beside = [&](const std::string& name) { return names.beside(plainFileName(name)); };
    std::optional<Plan> plan;
    const std::string intentText = files.readWhole(intent); // a failed read says why
    try {
        plan = planFromText(intentText);
    } catch (const std::runtime_error&) {
        // An intent cut short while it was written: the change never went further.
    }
    const std::string& team = names.plain;
    const bool committed = plan && isCommitted(files, *plan, names);
    if (plan) {
        checkAgainstFiles(files, *plan, committed, names, plainFileName(intent));
    }
    if (committed) {
        changeLeague(files, plan->leagueList, plan->joins, plan->leaves);
        for (const std::string& p : plan->puts) {
            const std::string staged = names.staged(p);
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
            for (const Plan::Append& a : plan->appends) {
                takeBack(files, plainFileName(intent), beside(a.file), a.from, a.length);
            }
        }
        for (const std::string& staged : findPendingChange(files, names).staged) {
            files.remove(staged);
        }
    }
    files.syncFolder(names.teamFile);
    files.remove(intent);
    const std::string what = plan ? plan->operation : std::string("change");
    return std::string(committed ? "finished" : "undid") + " an interrupted " + what + " of " +
           team;
}

std::optional<std::int64_t> uncommittedAppend(Files& files, const TeamFiles& names,
                                              std::string_view name) {
    if (!files.probe(names.intent)) {
        return std::nullopt;
    }
    std::optional<Plan> plan;
    const std::string intentText = files.readWhole(names.intent); // a failed read says why
    try {
        plan = planFromText(intentText);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (isCommitted(files, *plan, names)) {
        return std::nullopt;
    }
    const std::string plain = plainFileName(name);
    for (const Plan::Append& a : plan->appends) {
        if (a.file == plain) {
            return std::max<std::int64_t>(a.from, 0);
        }
    }
    return std::nullopt;
}

} // namespace il

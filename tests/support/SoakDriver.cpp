/*
 * Plays the whole system with seeded random keys until the key budget is spent or something fails.
 * runSoak starts one program after another through the dispatcher; whenever a program waits, the
 * key source recognises the screen on show, picks a key and moves the fake clock. Exceptions carry
 * the end of the run out through the waiting program: KeysExhausted for a spent budget,
 * SoakFailure for a hang or a damaged file. The key source keeps the counters, which runSoak
 * copies into the result however the run ended.
 */
#include "support/SoakDriver.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <random>
#include <string_view>

#include "app/ProgramTable.h"
#include "data/LeagueTeamList.h"
#include "data/TeamFile.h"
#include "domain/journal/GameJournal.h"
#include "domain/league/LeagueCheck.h"
#include "domain/league/SampleLeague.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/ToneSink.h"
#include "support/FakeClock.h"
#include "support/HeadlessSystem.h"
#include "support/ScriptedKeySource.h"

namespace il::test {

using domain::checkTeamFile;
using domain::FileProblem;
using domain::writeSampleLeague;

namespace {

// A screen the soak knows: the program that shows it, a text at its place that tells it
// apart (column 0: anywhere in the row, for a screen whose texts move), and the keys it
// answers to (a key script).
struct KnownScreen {
    std::string_view program;
    std::string_view name;
    int row, col;
    std::string_view marker;
    // A bag to draw from, not a sequence to play: repeating a key makes it likelier. In "YNNNyn" N
    // is drawn three times in six, Y once.
    std::string_view keys;
};

// In each program the first screen whose marker is on show wins, so a box drawn over a
// screen comes before the screen under it.
constexpr KnownScreen KnownScreens[] = {
    {"TLX", "splash", 8, 34, "INNINGLEDGER", "{Enter}{F1} a"},
    {"TLX", "splash menu", 11, 0, "Team Data Base", "{Enter}{F1} a"},

    {"TLX01", "file check: subdirectory", 13, 18, "Is there a subdirectory path? ", "YNyn{Enter}"},
    {"TLX01", "file check: drive ready", 18, 18, "Is the requested drive ready ", "YNyn{Enter}"},
    {"TLX01", "opponent name", 11, 25, "PLEASE ENTER THE OPPONENTS NAME",
     "RIVALSrivals {Enter}{Enter}{Backspace}"},
    {"TLX01", "team selection", 1, 34, " Team Menu  ",
     "{Up}{Down}{Left}{Right}{Enter}{Enter}{Enter}{Esc}"},
    {"TLX01", "main menu", 1, 58, " Inningledger Menu ", "1111229{Up}{Down}{Enter}x"},

    {"TLX02", "error", 23, 31, "ERROR CODE =>", "{Esc}{Esc} "},
    {"TLX02", "printing interrupted", 23, 24, "THE PRINTING HAS BEEN INTERRUPTED", "  {Esc}"},
    {"TLX02", "printer ready", 5, 29, "IS YOUR PRINTER READY?", "YNynLD{Enter}{Esc}"},
    {"TLX02", "laser printer", 5, 29, " LAZER QUALITY", "{Enter}{Enter}{Esc}{F1}"},
    {"TLX02", "team report", 1, 17, " PRINTING THE TEAM BATTING / PITCHING REPORT ",
     "YNyn{Enter}{Esc}{F1}"},
    {"TLX02", "team file set-up: subdirectory", 11, 18, "Is there a subdirectory path? ",
     "YNyn{Enter}"},
    {"TLX02", "team file set-up: drive ready", 16, 18, "Is the requested drive ready ",
     "YNyn{Enter}"},
    {"TLX02", "erase question", 6, 12, "Are you sure you want to ERASE the data?", "YNyn"},
    {"TLX02", "roster full", 12, 33, "ROSTER IS FULL", "  "},
    {"TLX02", "player menu", 1, 56, " Modification Menu ", "1234567899{Up}{Down}{Enter}{Esc}YN"},
    {"TLX02", "roster list", 2, 14, "  Move ",
     "{Up}{Down}{PgUp}{PgDn}{Enter}{Enter}{Esc}{Home}{End}"},
    {"TLX02", "player form", 1, 29, "TEAM: ",
     "0123456789.{Tab}{Tab}{ShiftTab}{Enter}{Enter}{Up}{Down}{Left}{Right}{Backspace}{Esc}{F9}"
     "SMITHrl"},
    {"TLX02", "team menu", 1, 34, " Team Menu  ", "123451234599DdZz{Up}{Down}{Enter}{Esc}{F9}YNyn"},

    {"TLX03", "error", 23, 31, "ERROR CODE =>", "{Esc}{Esc} "},
    {"TLX03", "printing interrupted", 23, 24, "THE PRINTING HAS BEEN INTERRUPTED", "  {Esc}"},
    {"TLX03", "printer ready", 5, 29, "IS YOUR PRINTER READY?", "YNynLD{Enter}{Esc}"},
    {"TLX03", "laser printer", 5, 29, " LAZER QUALITY", "{Enter}{Enter}{Esc}{F1}"},
    {"TLX03", "leave question", 21, 20, "WILL BE ERASED.  DO YOU WANT TO LEAVE (Y/N)", "YNNNyn"},
    {"TLX03", "already updated", 21, 25, "HAS ALREADY BEEN UPDATED", " {Enter}{Esc}"},
    {"TLX03", "print menu", 1, 58, " Print Menu ", "12399{F1}"},
    {"TLX03", "update menu", 1, 58, " Update Menu ", "11122233345556789"},

    {"TLX04", "team update", 1, 33, " TEAM UPDATE ",
     "0123456789{Tab}{Tab}{ShiftTab}{Up}{Down}{Left}{Right}{Enter}{Enter}{Enter}{Backspace}{Esc}{"
     "Esc}"
     "JONES"},

    {"TLX05", "batter entry", 1, 29, "BATTER ENTRY PAGE",
     "0011223456789{Tab}{ShiftTab}{Up}{Down}{Left}{Right}{PgUp}{PgDn}{Enter}{Backspace}{Esc}"},
    {"TLX06", "pitcher entry", 1, 30, "PITCHER ENTRY PAGE",
     "0011223456789.{Tab}{ShiftTab}{Up}{Down}{Left}{Right}{PgUp}{PgDn}{Enter}{Backspace}{Esc}"},

    {"TLX07", "error", 22, 31, "ERROR CODE =>", "{Esc}{Esc} "},
    {"TLX07", "update question", 13, 28, "WITH THE NEW DATA (Y/N)", "YYyNn"},
};

// Keys of every kind, for the share of keys that ignores the screen: named keys, digits,
// letters and any other byte but Ctrl+C (which ends the system, as a signal does).
Key anyKey(std::mt19937& rng) {
    static const Key named[] = {keys::Enter, keys::Esc,    keys::Tab,    keys::Backspace,
                                keys::Space, keys::F1,     keys::F2,     keys::F9,
                                keys::F10,   keys::Home,   keys::Up,     keys::PgUp,
                                keys::Left,  keys::Right,  keys::End,    keys::Down,
                                keys::PgDn,  keys::Insert, keys::Delete, keys::ShiftTab};
    // The four kinds are equally likely, whatever the number of keys in each.
    switch (rng() % 4) {
    case 0:
        return named[rng() % std::size(named)];
    case 1:
        return Key::character(static_cast<std::uint8_t>('0' + rng() % 10));
    case 2:
        // 32 to 126, the printable ASCII characters.
        return Key::character(static_cast<std::uint8_t>(32 + rng() % 95));
    default: {
        auto b = static_cast<std::uint8_t>(rng() % 256);
        // Ctrl+C is byte 3; byte 4 stands in for it and so comes up twice as often as any other
        // byte here.
        return Key::character(b == 3 ? 4 : b);
    }
    }
}

std::vector<Key> keysOfScript(std::string_view script) {
    // A scripted source does the parsing, so the table uses the same key names as the scripted
    // tests. The clock is there only because the source needs one.
    FakeClock clock;
    ScriptedKeySource source(clock);
    source.script(script);
    std::vector<Key> out;
    // Reading with no wait gives an empty key once the script is used up, and that ends the loop.
    for (Key k = source.read(0); !k.empty(); k = source.read(0)) {
        out.push_back(k);
    }
    return out;
}

// A failure that ends the soak.
struct SoakFailure {
    // Ends up in SoakResult::failure. The struct is not a std::exception, so a handler for that
    // type between the key source and runSoak lets it pass.
    std::string what;
};

// Gives a key each time the program waits for one, picked for the screen on show; counts the
// work between two waits and the fake time between two keys, and calls `atKey` before each.
class SoakKeySource final : public KeySource {
  public:
    SoakKeySource(Console& console, FakeClock& clock, std::uint32_t seed)
        : console_(console), clock_(clock), rng_(seed) {
        for (const KnownScreen& s : KnownScreens) {
            // Kept in table order, because pick() uses one index for both the table and these
            // keys. The scripts are parsed while the rig is built, before runSoak's try block, so
            // an exception from a bad script leaves runSoak.
            screenKeys_.push_back(keysOfScript(s.keys));
        }
    }

    // Set by runSoak before each start. Screens are looked up under this name, so a stale value
    // would match another program's markers.
    std::string program;
    // At the default of 0 the first wait for a key alone ends the run.
    long budget = 0;
    long taken = 0;
    // May throw to end the run. It sees `taken` before the coming key is counted, at a moment when
    // the program is waiting.
    std::function<void()> atKey;
    // Keys given per "program: screen name", with "program: other" for screens that match no
    // marker.
    std::map<std::string, long> screens;
    // Brought up to date only at a wait, so a stretch of work that ends as a hang is not in it.
    long busiest = 0;
    double longestQuiet = 0;

    Key read(int waitMs) override {
        // A read with no wait is a poll: it counts as one piece of work and gets no key. Without
        // the limit, a program that polls in an endless loop would never come back to the driver.
        if (waitMs == 0) {
            if (++work_ > HangServiceCalls) {
                throw SoakFailure{"hang: " + program + " worked through " + std::to_string(work_) +
                                  " service calls without a wait"};
            }
            return {};
        }
        busiest = std::max(busiest, work_);
        work_ = 0;
        // Timed waits that ran out are part of the quiet, since they move the clock but not
        // lastKeyAt_. The limit is 10,000 * 0.2 = 2000 fake seconds.
        double quiet = clock_.now() - lastKeyAt_;
        longestQuiet = std::max(longestQuiet, quiet);
        if (quiet > HangSeconds) {
            throw SoakFailure{"hang: " + program + " let " + std::to_string(quiet) +
                              " fake seconds pass without waiting for a key"};
        }
        // A timed wait (a clock, a tune) sometimes runs out before the next key comes.
        if (waitMs != WaitForever && rng_() % 8 == 0) {
            // At most one key's time passes: a 50 ms wait takes 0.05 s, a 1000 ms wait returns
            // after 0.2 s. No key is counted. The draw above is made for timed waits alone, and
            // any added or moved draw changes the keys that a seed gives.
            clock_.advance(std::min(waitMs / 1000.0, SecondsPerKey));
            return {};
        }
        // Checked before atKey, so no periodic check runs once the budget is spent; runSoak makes
        // the last one itself.
        if (taken >= budget) {
            throw KeysExhausted();
        }
        if (atKey) {
            atKey();
        }
        ++taken;
        clock_.advance(SecondsPerKey);
        // Taken after the advance, so the 0.2 s of typing is not counted as quiet.
        lastKeyAt_ = clock_.now();
        return pick();
    }

  private:
    // The known screen on show, looked up again only when the screen has changed.
    int screenOnShow() {
        // The program is compared as well as the contents, because the same picture is matched
        // against different markers once another program runs.
        if (console_.contentsVersion() == seenVersion_ && program == seenProgram_) {
            return seenScreen_;
        }
        seenVersion_ = console_.contentsVersion();
        seenProgram_ = program;
        seenScreen_ = -1;
        for (std::size_t i = 0; i < std::size(KnownScreens); ++i) {
            const KnownScreen& s = KnownScreens[i];
            if (s.program == program && isOnShow(s)) {
                seenScreen_ = static_cast<int>(i);
                break;
            }
        }
        return seenScreen_;
    }

    bool isOnShow(const KnownScreen& s) const {
        if (s.col == 0) {
            return console_.rowText(s.row).find(s.marker) != std::string::npos;
        }
        // The marker's blanks count too: " Team Menu  " is compared over 12 columns.
        return console_.textAt(s.row, s.col, static_cast<int>(s.marker.size())) == s.marker;
    }

    Key pick() {
        int screen = screenOnShow();
        // The label must be built just as runSoak builds it for `unreached`, or a screen that was
        // reached would be listed as missed.
        ++screens[screen < 0 ? program + ": other"
                             : std::string(KnownScreens[screen].program) + ": " +
                                   std::string(KnownScreens[screen].name)];
        // Seven keys in ten suit a known screen; the rest, and every key on an unknown screen,
        // come from anyKey. The index test comes first, so an unknown screen makes no draw here.
        if (screen >= 0 && rng_() % 10 < 7) {
            const std::vector<Key>& ks = screenKeys_[static_cast<std::size_t>(screen)];
            // A script without keys would make this a division by zero, so each table entry needs
            // at least one.
            return ks[rng_() % ks.size()];
        }
        return anyKey(rng_);
    }

    Console& console_;
    FakeClock& clock_;
    std::mt19937 rng_;
    std::vector<std::vector<Key>> screenKeys_;
    // Polls since the last wait.
    long work_ = 0;
    double lastKeyAt_ = 0;
    std::uint64_t seenVersion_ = ~std::uint64_t{0};
    std::string seenProgram_;
    // Index into KnownScreens, or -1 when no marker matched.
    int seenScreen_ = -1;
};

// The whole headless system with the soak's keys and silent tones, on the sample league.
struct SoakRig : HeadlessSystem<SoakKeySource, SilentToneSink> {
    // The seed reaches the key source alone. The source keeps references to the rig's console and
    // clock, so it must not outlive the rig.
    explicit SoakRig(std::uint32_t seed)
        : HeadlessSystem(nullptr, [seed](auto& system) {
              return SoakKeySource(system.console, system.clock, seed);
          }) {
        // The base constructor has already added the "data" folder that `files` works in.
        writeSampleLeague(files);
    }
};

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

void readTeamFile(Files& files, const std::string& name, std::vector<std::string>& problems) {
    // Field problems are collected before the file is opened, so they are still reported when
    // opening or a block read throws.
    for (const FileProblem& p : checkTeamFile(name, files.readWhole(name))) {
        problems.push_back(p.file + " record " + std::to_string(p.record) + " " + p.field + ": " +
                           p.what);
    }
    TeamFile team = TeamFile::open(files, name);
    for (int slot = 1; slot <= team.rosterCount(); ++slot) {
        // The block is not looked at: reading it is the test, and an exception goes to
        // leagueFileProblems. Slots count from 1.
        team.readBlock(slot);
    }
}

} // namespace

std::vector<std::string> leagueFileProblems(Files& files, const MemoryFileStore& store) {
    std::vector<std::string> problems;
    const std::string folder = "data/";
    for (const std::string& path : store.paths()) {
        // Takes only files directly in the folder: "data/OWLS.TEM" is read as "OWLS.TEM", while
        // "data/old/OWLS.TEM" is passed over.
        if (!path.starts_with(folder) || path.find('/', folder.size()) != std::string::npos) {
            continue;
        }
        const std::string name = path.substr(folder.size());
        try {
            if (name == std::string(LeagueTeamList::FileBase) +
                            std::string(LeagueTeamList::FileExtension)) {
                LeagueTeamList::load(files, name);
            } else if (endsWith(name, ".TEM") || endsWith(name, ".BAK")) {
                readTeamFile(files, name, problems);
            } else if (endsWith(name, ".GAMES.jsonl")) {
                // A journal is read by its team file's name. The ending has 12 characters, so
                // "OWLS.GAMES.jsonl" becomes "OWLS.TEM".
                domain::readJournalRecords(files, name.substr(0, name.size() - 12) + ".TEM");
            }
        } catch (const std::exception& e) {
            // Caught for each file, so one damaged file does not hide the problems of those after
            // it.
            problems.push_back(name + ": " + e.what());
        }
    }
    return problems;
}

SoakResult runSoak(const SoakOptions& options) {
    SoakResult result;
    SoakRig rig(options.seed);
    rig.keys.budget = options.keys;
    rig.keys.atKey = [&] {
        // Zero is ruled out because 0 % n is 0, which would start a check before the first key.
        // checkEvery itself must not be 0. With the defaults the checks fall at 10,000, 20,000 and
        // so on to 90,000 keys; the one at 100,000 is made in the KeysExhausted handler.
        if (rig.keys.taken == 0 || rig.keys.taken % options.checkEvery != 0) {
            return;
        }
        ++result.fileChecks;
        std::vector<std::string> problems = leagueFileProblems(rig.files, rig.store);
        if (!problems.empty()) {
            // Thrown inside the key source's read(), so it passes through the running program on
            // its way to the handler below.
            throw SoakFailure{"damaged league file after " + std::to_string(rig.keys.taken) +
                              " keys, in " + rig.keys.program + ": " + problems.front()};
        }
        rig.printed.bytes.clear(); // the printed reports are not looked at; keep memory flat
    };

    std::string program = "TLX";
    try {
        // Has no exit of its own: only an exception ends it.
        for (;;) {
            rig.keys.program = program;
            ++result.programs[program];
            std::string next = rig.dispatcher.runOne(program);
            if (next.empty()) {
                program = "TLX"; // the system ended: a new start
            } else if (!findProgram(next)) {
                program = "TLX01"; // the host menu stands for a round trip back
            } else {
                program = next;
            }
        }
    } catch (const KeysExhausted&) {
        // The program was cut off in the middle of a wait, so the files are checked as they stood
        // at that moment.
        ++result.fileChecks;
        std::vector<std::string> problems = leagueFileProblems(rig.files, rig.store);
        if (!problems.empty()) {
            result.failure = "damaged league file at the end: " + problems.front();
        }
    } catch (const SoakFailure& f) {
        result.failure = f.what;
    } catch (const std::exception& e) {
        // `program` changes only after runOne returns, so it still names the one that threw.
        result.failure = "crash in " + program + ": " + e.what();
    } catch (...) {
        result.failure = "crash in " + program + ": an unknown exception";
    }
    if (!result.failure.empty()) {
        // Gives the seed to run again and the number of keys taken by then.
        result.failure += " (seed " + std::to_string(options.seed) + ", key " +
                          std::to_string(rig.keys.taken) + ")";
    }
    result.keys = rig.keys.taken;
    result.screens = rig.keys.screens;
    result.busiestWork = rig.keys.busiest;
    result.longestQuiet = rig.keys.longestQuiet;
    for (const KnownScreen& s : KnownScreens) {
        std::string name = std::string(s.program) + ": " + std::string(s.name);
        // Screens are tallied when a key is picked, so one that was drawn but never got a key also
        // counts as unreached.
        if (result.screens.count(name) == 0) {
            result.unreached.push_back(name);
        }
    }
    return result;
}

} // namespace il::test

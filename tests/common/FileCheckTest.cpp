/*
 * Runs findDataFile against a store held in memory and checks the order in which places are tried:
 * the data folder, each folder of PATH, drive B, then the drive the user names. Typed keys are
 * queued beforehand, and a search that needs more of them ends in KeysExhausted, which leaves the
 * question on the screen for inspection. The recording store gives the sequence of paths, while
 * the console gives text, colours and cursor. Two helpers, splitSearchPath and
 * normaliseSubdirectory, are also tested on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DataFileCheck.h"
#include "services/Errors.h"
#include "support/Harness.h"

namespace il {
namespace {

// Passes everything to the harness's store and notes each file looked for.
class RecordingStore final : public FileStore {
  public:
    explicit RecordingStore(MemoryFileStore& inner) : inner_(inner) {}
    // Opening a file and asking whether it is present both count as looking for it, so the order
    // is recorded whichever way the search tests a path. The writing calls below leave no trace in
    // the list.
    std::unique_ptr<StoredFile> open(const std::string& path) override {
        looked.push_back(path);
        return inner_.open(path);
    }
    bool present(const std::string& path) override {
        looked.push_back(path);
        return inner_.present(path);
    }
    void remove(const std::string& path) override { inner_.remove(path); }
    void replace(const std::string& path, const std::string& bytes) override {
        inner_.replace(path, bytes);
    }
    void writeFile(const std::string& path, const std::string& bytes) override {
        inner_.writeFile(path, bytes);
    }
    void rename(const std::string& from, const std::string& to) override {
        inner_.rename(from, to);
    }
    void syncFolder(const std::string& path) override { inner_.syncFolder(path); }
    void checkReplaceable(const std::string& path) override { inner_.checkReplaceable(path); }
    std::vector<std::string> looked;

  private:
    MemoryFileStore& inner_;
};

// Takes a picture of the three-strikes message at every pause.
class PausePicturingClock final : public Clock {
  public:
    explicit PausePicturingClock(const Console& con) : con_(con) {}
    LocalTime localTime() const override { return {2026, 4, 1, 12, 0, 0}; }
    double now() const override { return now_; }
    // The picture is taken before the time moves on, so it shows the screen as it stands during
    // the pause. Nothing really waits: the clock jumps to t, and t minus the old time is the
    // length of the pause. The message is 34 characters long and starts at row 12, column 24.
    void sleepUntil(double t) override {
        pauses.push_back(
            {t - now_, con_.textAt(12, 24, 34), con_.cell(12, 24), con_.cursorVisible()});
        now_ = t;
    }
    struct Picture {
        double seconds;
        std::string text;
        Cell first;
        bool cursorVisible;
    };
    std::vector<Picture> pauses;

  private:
    const Console& con_;
    double now_ = 0;
};

// A harness whose file check runs on a recording store, and the league list file to look for.
struct FileCheckRig {
    // The order of these members matters: the recorder refers to the store in h, files to the
    // recorder and sv to files, and members are built in the order they are declared.
    test::Harness h;
    RecordingStore recorder{h.store};
    Files files{recorder, h.env, "data"};
    Services sv{h.console, h.keyboard, h.sound, files, h.printer, h.clock, h.env, h.events};
    FileCheck check{"tlx01.dat", "tlx01", ".dat", "", ""};

    FileCheckRig() {
        // Drives B and C are mapped to folders of the store, so a path on C: shows up in the
        // record under cdrive/. A test that needs other drives has to map them itself.
        h.env.set("INNINGLEDGER_DRIVE_B", "bdrive");
        h.env.set("INNINGLEDGER_DRIVE_C", "cdrive");
    }
    void run() { findDataFile(sv, check); }
};

bool screenIsBlank(const test::Harness& h) {
    // Rows count from 1. Only the text is compared, so a screen cleared in another colour still
    // passes as blank.
    for (int row = 1; row <= Console::Rows; ++row) {
        if (h.row(row) != std::string(Console::Columns, ' ')) {
            return false;
        }
    }
    return true;
}

TEST(FileCheck, FileInTheDataFolderIsFoundAtOnce) {
    FileCheckRig r;
    // PATH is set to show that it is not consulted: the record holds the data folder's path alone.
    r.h.env.set("PATH", "/usr/bin:/bin");
    r.h.store.put("data/tlx01.dat", "x");
    r.run();
    EXPECT_EQ(r.recorder.looked, std::vector<std::string>{"data/tlx01.dat"});
    EXPECT_EQ(r.check.name, "tlx01.dat");
    EXPECT_EQ(r.check.drive, "");
    EXPECT_TRUE(screenIsBlank(r.h));
    EXPECT_EQ(r.h.beeps(), 0);
}

TEST(FileCheck, OldStylePathOfADriveRootAndAFolder) {
    FileCheckRig r;
    r.h.env.set("PATH", "C:\\;C:\\DATA");
    r.h.store.put("cdrive/DATA/tlx01.dat", "x");
    r.run();
    EXPECT_EQ(r.recorder.looked, (std::vector<std::string>{"data/tlx01.dat", "cdrive/tlx01.dat",
                                                           "cdrive/DATA/tlx01.dat"}));
    // The folder that held the file becomes the drive, with a backslash added, and the full name
    // is that drive followed by the file name.
    EXPECT_EQ(r.check.drive, "C:\\DATA\\");
    EXPECT_EQ(r.check.name, "C:\\DATA\\tlx01.dat");
    EXPECT_TRUE(screenIsBlank(r.h));
}

TEST(FileCheck, HostPathFoldersAreSearchedInOrder) {
    FileCheckRig r;
    r.h.env.set("PATH", "/opt/il/bin/:/srv/teams");
    r.h.store.put("/srv/teams/tlx01.dat", "x");
    r.run();
    // The slash at the end of /opt/il/bin/ is not doubled when the file name is joined on.
    EXPECT_EQ(r.recorder.looked,
              (std::vector<std::string>{"data/tlx01.dat", "/opt/il/bin/tlx01.dat",
                                        "/srv/teams/tlx01.dat"}));
    // A host folder also gets a backslash at its end in drive and name, although the store is
    // asked with a forward slash.
    EXPECT_EQ(r.check.drive, "/srv/teams\\");
    EXPECT_EQ(r.check.name, "/srv/teams\\tlx01.dat");
}

TEST(FileCheck, SplittingTheSearchPath) {
    struct Case {
        const char* path;
        std::vector<std::string> dirs;
    };
    // A colon is a separator in a host path but belongs to a drive letter in an old-style one, so
    // the characters around it decide. In C:\;C:\DATA the semicolon alone separates, whereas
    // c:/bin splits at its colon. Empty pieces, as in /a::/b;;, are dropped.
    const Case cases[] = {
        {"", {}},
        {"C:\\;C:\\DATA", {"C:\\", "C:\\DATA"}},
        {"/usr/local/bin:/usr/bin", {"/usr/local/bin", "/usr/bin"}},
        {"C:;D:\\TEAMS;A:", {"C:", "D:\\TEAMS", "A:"}},
        {"C:DATA", {"C:DATA"}},
        // A one-letter folder before a host path is no drive.
        {"c:/bin", {"c", "/bin"}},
        {"/a::/b;;", {"/a", "/b"}},
        {"/a;C:\\X:/b", {"/a", "C:\\X", "/b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitSearchPath(c.path), c.dirs) << c.path;
    }

    // No more than 20 folders are held: of the 25 given here, /d21 to /d25 are left out without an
    // error.
    std::string many;
    for (int i = 1; i <= 25; ++i) {
        many += "/d" + std::to_string(i) + ":";
    }
    std::vector<std::string> held = splitSearchPath(many);
    ASSERT_EQ(held.size(), 20u);
    EXPECT_EQ(held.front(), "/d1");
    EXPECT_EQ(held.back(), "/d20");
}

TEST(FileCheck, DriveBIsTriedAfterTheSearchPath) {
    FileCheckRig r;
    r.h.env.set("PATH", "/nowhere");
    r.h.store.put("bdrive/tlx01.dat", "x");
    r.run();
    EXPECT_EQ(r.recorder.looked, (std::vector<std::string>{"data/tlx01.dat", "/nowhere/tlx01.dat",
                                                           "bdrive/tlx01.dat"}));
    EXPECT_EQ(r.check.drive, "B:");
    EXPECT_EQ(r.check.name, "B:tlx01.dat");
    EXPECT_TRUE(screenIsBlank(r.h));
}

TEST(FileCheck, DriveQuestionScreen) {
    FileCheckRig r;
    r.h.keys.type("x1"); // no drive letters
    // Neither key is accepted, so the search is still waiting for a drive letter when the keys run
    // out.
    EXPECT_THROW(r.run(), KeysExhausted);

    const test::Harness& h = r.h;
    // One beep for each refused key; the tests that type only valid answers expect none.
    EXPECT_EQ(h.beeps(), 2);
    EXPECT_EQ(h.cell(1, 1), (Cell{201, 15, false, 1}));
    EXPECT_EQ(h.cell(25, 80), (Cell{188, 15, false, 1}));
    EXPECT_EQ(h.cell(4, 40), (Cell{' ', 0, false, 1})); // cleared in black on blue
    // "B:tlx01.dat" is 11 long: (80 - 26) / 2 - 1 = 26.
    EXPECT_TEXT(h, 7, 25, " B:tlx01.dat Was not found  ");
    EXPECT_TEXT(h, 8, 30, " or Drive B: was not ready  ");
    EXPECT_EQ(h.cell(7, 26), (Cell{'B', 15, false, 1}));
    EXPECT_EQ(h.cell(8, 31), (Cell{'o', 15, false, 1}));
    EXPECT_TEXT(h, 10, 18, "Enter Drive letter which contains the");
    EXPECT_TEXT(h, 11, 25, "above team file (A,B,C,D,E,F,G) =>  ");
    EXPECT_EQ(h.cell(11, 25), (Cell{'a', 15, false, 1}));
    EXPECT_TRUE(h.console.cursorVisible());
    EXPECT_EQ(h.console.cursorStartLine(), 0);
    EXPECT_EQ(h.console.cursorStopLine(), 7);
}

TEST(FileCheck, AnsweredWithDriveC) {
    FileCheckRig r;
    r.h.store.put("cdrive/tlx01.dat", "x");
    // The three keys answer three questions: drive C, no subdirectory, and yes, the drive is
    // ready.
    r.h.keys.type("cny");
    r.run();
    EXPECT_EQ(r.check.drive, "C:");
    EXPECT_EQ(r.check.path, "");
    EXPECT_EQ(r.check.name, "C:tlx01.dat");
    EXPECT_EQ(r.recorder.looked.back(), "cdrive/tlx01.dat");
    EXPECT_TRUE(screenIsBlank(r.h));
    EXPECT_EQ(r.h.beeps(), 0);
}

TEST(FileCheck, SubdirectoryLineAndReadyQuestion) {
    FileCheckRig r;
    r.h.keys.type("cyddd\r"); // stops at the ready question
    EXPECT_THROW(r.run(), KeysExhausted);
    const test::Harness& h = r.h;
    EXPECT_TEXT(h, 11, 25, "above team file (A,B,C,D,E,F,G) => C: ");
    EXPECT_TEXT(h, 13, 18, "Is there a subdirectory path?  (Y or N) => Y");
    EXPECT_TEXT(h, 15, 18, "Enter in the subdirectory path using ");
    EXPECT_TEXT(h, 16, 18, "this form: \\ddd\\ C: ddd ");
    EXPECT_EQ(h.cell(16, 18), (Cell{'t', 15, false, 1}));
    EXPECT_TEXT(h, 18, 18, "Is the requested drive ready  (Y or N) =>  ");
    // The typed ddd has already been given its backslashes and joined into the name, before the
    // ready question is answered.
    EXPECT_EQ(r.check.path, "\\ddd\\");
    EXPECT_EQ(r.check.name, "C:\\ddd\\tlx01.dat");
}

// The yes/no question before the path line hides the cursor; the path is still typed with the
// cursor showing where the next character goes.
TEST(FileCheck, ThePathIsTypedWithTheCursorShowing) {
    FileCheckRig r;
    r.h.keys.type("cyd");
    EXPECT_THROW(r.run(), KeysExhausted);
    EXPECT_TEXT(r.h, 16, 18, "this form: \\ddd\\ C: d");
    EXPECT_TRUE(r.h.console.cursorVisible());
    EXPECT_EQ(r.h.console.cursorRow(), 16);
    // The line starts at column 18 and the text up to and including the d is 21 characters,
    // filling columns 18 to 38, so the next one goes in column 39.
    EXPECT_EQ(r.h.console.cursorColumn(), 39);
}

TEST(FileCheck, ReadyIsAskedUntilYesAndThePathIsKept) {
    FileCheckRig r;
    r.h.store.put("cdrive/ddd/tlx01.dat", "x");
    // After the path come two answers of not ready and then a yes. Only the ready question is
    // repeated; drive and path are not asked for again.
    r.h.keys.type("cyddd\rnny");
    r.run();
    EXPECT_EQ(r.check.drive, "C:");
    EXPECT_EQ(r.check.path, "\\ddd\\");
    EXPECT_EQ(r.check.name, "C:\\ddd\\tlx01.dat");
    EXPECT_TRUE(r.h.keyboard.poll().empty()); // every key was used
    EXPECT_EQ(r.h.beeps(), 0);
}

TEST(FileCheck, SubdirectoryNormalisation) {
    struct Case {
        const char* typed;
        const char* path;
    };
    for (Case c :
         {Case{"ddd", "\\ddd\\"}, Case{"\\ddd", "\\ddd\\"}, Case{"ddd\\", ""}, Case{"\\", ""},
          Case{"\\ddd\\", "\\ddd\\"}, Case{"\\a\\b\\", "\\a\\b\\"}, Case{"\\a\\b", "\\a\\b"}}) {
        EXPECT_EQ(normaliseSubdirectory(c.typed), c.path) << c.typed;
    }
}

TEST(FileCheck, LongNameMovesTheMessageToTheLeftEdge) {
    FileCheckRig r;
    r.check.base = std::string(59, 'T'); // "B:" + 59 + ".dat" = 65 characters
    // The full name is a field of its own and does not follow the base, so it has to be set again.
    r.check.name = r.check.base + r.check.extension;
    EXPECT_THROW(r.run(), KeysExhausted);
    std::string name = "B:" + r.check.base + ".dat";
    // By the sum in DriveQuestionScreen the column would be (80 - 80) / 2 - 1 = -1, as 65 + 15 is
    // 80. The name therefore starts at column 1, and the space that follows it is the 66th
    // character.
    EXPECT_EQ(r.h.text(7, 1, 66), name + " ");
    EXPECT_TEXT(r.h, 8, 1, "\xBA    Was not found or the Drive B: was not ready  ");
}

TEST(FileCheck, ThreeStrikesFlashFiveTimesAndHandOver) {
    FileCheckRig r;
    // This second set of services differs from the rig's only in its clock, which is why
    // findDataFile is called directly and not through run().
    PausePicturingClock pictures{r.h.console};
    Services sv{r.h.console, r.h.keyboard, r.h.sound, r.files,
                r.h.printer, pictures,     r.h.env,   r.h.events};
    r.h.env.set("PATH", "/nowhere");
    // These drives have folders but no file in them, so each answer leads to a real look that
    // fails and counts as a strike.
    for (const char* drive : {"A", "D", "G"}) {
        r.h.env.set(std::string("INNINGLEDGER_DRIVE_") + drive, std::string(drive) + "drive");
    }
    // Three answers; the second gives a path, which the third keeps.
    r.h.keys.type("any"
                  "dyq\r"
                  "ny"
                  "gnny");
    // Giving up is reported by throwing HandOver with the program to go to, so a plain return is
    // the failure here.
    try {
        findDataFile(sv, r.check);
        FAIL() << "returned";
    } catch (const HandOver& h) {
        EXPECT_EQ(h.program(), "HQMAIN");
    }
    // The search path and drive B come first and cost no strike.
    EXPECT_EQ(
        r.recorder.looked,
        (std::vector<std::string>{"data/tlx01.dat", "/nowhere/tlx01.dat", "bdrive/tlx01.dat",
                                  "Adrive/tlx01.dat", "Ddrive/q/tlx01.dat", "Gdrive/q/tlx01.dat"}));
    EXPECT_TRUE(r.h.keyboard.poll().empty()); // every key was used

    // Five flashes of two pauses each make ten pictures. The check is an assertion because a wrong
    // count would make the loop below meaningless.
    ASSERT_EQ(pictures.pauses.size(), 10u);
    for (std::size_t i = 0; i < pictures.pauses.size(); ++i) {
        const auto& p = pictures.pauses[i];
        EXPECT_EQ(p.text, "3 STRIKES; HIT BREAK TO START OVER");
        EXPECT_NEAR(p.seconds, 0.2, 1e-9);
        EXPECT_FALSE(p.cursorVisible);
        // Colour 15 on 4 and its reverse take turns, beginning with 15 on 4 at index 0. That swap
        // is the flash, as the text stays the same.
        Cell expected = i % 2 == 0 ? Cell{'3', 15, false, 4} : Cell{'3', 4, false, 15};
        EXPECT_EQ(p.first, expected) << i;
    }
    // The question screen has been cleared by the time control is handed over.
    EXPECT_EQ(r.h.text(7, 1, 80), std::string(80, ' '));
}

} // namespace
} // namespace il

/*
 * Makes the file of a new team, and takes a team marked for removal out again, with the screens
 * both need. The set-up repeats its questions until the user confirms the drive, formats the file,
 * and lists the name last. Both jobs work on the shared TeamBase record, where ErrorContext tells
 * the removal whether a whole team or only a listed name has to go.
 */
#include "programs/teambase/TeamFileSetup.h"

#include <string>

#include "common/DataFileCheck.h"
#include "common/MenuBox.h"
#include "common/ScreenFrame.h"
#include "common/YesNo.h"
#include "data/TeamFile.h"
#include "data/TeamFileName.h"
#include "domain/season/PendingChanges.h"
#include "domain/season/TeamDeletion.h"
#include "programs/teambase/TeamBase.h"
#include "programs/teambase/TeamFileSetupScreen.h"
#include "services/Ascii.h"
#include "services/Console.h"
#include "services/Files.h"
#include "services/Keyboard.h"
#include "services/NumberFormat.h"
#include "services/Sound.h"

namespace il {

namespace {

using namespace setupscreen;

int centredColumn(int width) {
    // A text of 38 characters leaves 42 columns free and starts at column 21.
    return roundToInt((ScreenWidth - width) * 0.5);
}

bool yes(TeamBase& tb, const ScreenText& question) {
    return askYesNo(tb.sv, question.text, question.row, question.column, tb.colours.ink(Role::Fore),
                    tb.colours.colour(Role::Back)) != 0;
}

char askDriveLetter(TeamBase& tb) {
    for (;;) {
        Key k = tb.sv.keyboard.waitKey();
        // The character test comes first, so that the code of another kind of key, cut down to a
        // char, cannot pass for a drive letter.
        if (k.isCharacter() &&
            DriveLetters.find(static_cast<char>(k.code())) != std::string_view::npos) {
            return toUpperAscii(static_cast<char>(k.code()));
        }
        tb.sv.sound.beep();
    }
}

void rebuildFileName(TeamBase& tb) {
    // Has to run after each change of drive or path, since TeamFileName is a stored copy.
    tb.TeamFileName = teamFileName(tb.TeamDrive, tb.TeamPath, tb.TeamName);
}

// One round of the questions; true once the user says the drive is ready.
bool askForThePlace(TeamBase& tb) {
    Console& con = tb.sv.console;
    tb.use(Role::Black, Role::Back);
    con.clear();
    drawScreenFrame(con, tb.colours.ink(Role::Fore), tb.colours.colour(Role::Back));
    int column = centredColumn(QuestionWidth);
    for (std::size_t i = 0; i < Questions.size(); ++i) {
        if (i + 1 == Questions.size()) {
            con.setCursor(true);
        }
        writeAt(con, FirstQuestionRow + static_cast<int>(i), column, Questions[i]);
    }
    tb.TeamDrive = std::string{askDriveLetter(tb), ':'};
    con.write(tb.TeamDrive);
    rebuildFileName(tb);

    // Answering no keeps the TeamPath already there, typed with the name or in an earlier round;
    // an empty line clears it.
    if (yes(tb, SubdirectoryQuestion)) {
        for (const ScreenText& line : PathPrompt) {
            writeAt(con, line);
        }
        con.write(tb.TeamDrive);
        tb.TeamPath = tb.sv.keyboard.readLine(PathLinePrompt);
        if (!tb.TeamPath.empty()) {
            tb.TeamPath = normaliseSubdirectory(tb.TeamPath);
        }
        rebuildFileName(tb);
    }

    std::string placed = std::string(PlaceLead) + tb.TeamFileBase + std::string(PlaceTail);
    column = centredColumn(static_cast<int>(placed.size()));
    con.moveTo(PlaceRow, column);
    con.setCursor(true, 0, 7);
    con.write(placed);
    con.moveTo(PlaceRow + 1, column);
    con.write(OnThe);
    con.write(tb.TeamDrive);
    con.write(tb.TeamPath);
    con.write(DriveWord);
    // A no starts another round, with the answers of this one still in the record.
    return yes(tb, ReadyQuestion);
}

void showFormatting(TeamBase& tb, int record) {
    Console& con = tb.sv.console;
    // Records 10 to 15 use the warning colours and 16 to 19 the normal ones.
    if (record % FlickerPeriod <= FlickerWarningUpTo) {
        tb.use(Role::Warning, Role::Fore);
    } else {
        tb.use(Role::Fore, Role::Back);
    }
    con.moveTo(Formatting.row, Formatting.column);
    con.setCursor(false);
    con.write(Formatting.text);
    con.write(tb.TeamFileBase);
}

// Says where a deleted team's backup and journal are kept, until a key is pressed.
void showKeptFiles(TeamBase& tb, const std::vector<std::string>& keptAs) {
    Console& con = tb.sv.console;
    tb.use(Role::Fore, Role::Back);
    con.clear();
    drawMenuBox(con, tb.colours.ink(Role::White), tb.colours.colour(Role::Warning), KeptBox.top,
                KeptBox.left, KeptBox.bottom, KeptBox.right);
    con.setCursor(false);
    for (const ScreenText& line : KeptTexts) {
        writeAt(con, line);
    }
    // Four names fit, on rows 11 to 14, before they reach the closing line on row 15.
    int row = KeptFirstRow;
    for (const std::string& name : keptAs) {
        writeAt(con, row++, KeptColumn, std::string(lastNamePart(name)));
    }
    writeAt(con, KeptGoOn);
    tb.sv.keyboard.waitKey();
}

} // namespace

void setUpNewTeamFile(TeamBase& tb) {
    // Set before the first question, so that an error from here on makes runTimeError drop the
    // name and keep the file.
    tb.ErrorContext = errorcontext::Formatting;
    // With a drive typed, enterTeam has already built the full file name.
    if (tb.TeamDrive.empty()) {
        while (!askForThePlace(tb)) {
        }
    }
    TeamFile file = TeamFile::create(tb.sv.files, tb.TeamFileName,
                                     [&](int record) { showFormatting(tb, record); });
    file.close();
    // Only a team whose file is there goes into the list: a run ended during the questions or
    // the formatting leaves no name without its file.
    tb.league.add(tb.TeamName);
    tb.league.save(tb.sv.files, tb.leagueFileName);
    tb.sv.console.clear();
    // Reset only after the save: from here on a marked team loses its file too.
    tb.ErrorContext = errorcontext::Normal;
}

void removeTeamIfMarked(TeamBase& tb) {
    if (!tb.roster.markedForRemoval()) {
        return;
    }
    if (tb.ErrorContext == errorcontext::Formatting) {
        // The half-formatted file stays; only the name goes out of the list again.
        if (tb.league.remove(tb.TeamFileBase)) {
            tb.league.save(tb.sv.files, tb.leagueFileName);
        }
        return;
    }
    domain::TeamDeletion done =
        domain::deleteTeam(tb.sv.files, tb.TeamFileName, tb.leagueFileName, tb.TeamFileBase);
    if (!done.keptAs.empty()) {
        // Shown before the retry below, which may end in an error.
        showKeptFiles(tb, done.keptAs);
    }
    if (!done.afterCommit.empty()) {
        // Past its commit point the deletion stands: what is left is tried once more, and
        // otherwise shown as the error it is (the next start finishes it).
        try {
            domain::finishPendingChange(tb.sv.files, tb.TeamFileName);
        } catch (const RuntimeError&) {
            // Throws the deletion's own first error, not the retry's. ErrorContext is not
            // Formatting here, so runTimeError starts no second removal.
            throw done.afterCommit.front();
        }
    }
}

} // namespace il

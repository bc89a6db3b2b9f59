#include "common/DataFileCheck.h"

#include <string_view>

#include "common/ScreenFrame.h"
#include "common/ScreenText.h"
#include "common/YesNo.h"
#include "services/Ascii.h"
#include "services/Console.h"
#include "services/Environment.h"
#include "services/Files.h"
#include "services/Keyboard.h"
#include "services/NumberFormat.h"
#include "services/Services.h"
#include "services/Sound.h"

namespace il {

namespace {

constexpr std::size_t MaxSearchDirs = 20;
constexpr std::string_view SecondDrive = "B:";
constexpr std::string_view DriveLetters = "ABCDEFGabcdefg";
// The strike count goes up as each drive question starts: the fourth question would follow
// the third failed answer.
constexpr int ThreeStrikes = 4;
constexpr std::string_view NextProgram = "HQMAIN";

// The "not found" message: centred on an 80-column line when name and words fit, otherwise
// the name alone at the left edge with the words below it.
namespace notfound {
constexpr int NameRow = 7;
constexpr int DriveRow = 8;
constexpr int ExtraLength = 15; // the words that share the name's line
constexpr int LineWidth = 80;
constexpr int WideNameColumn = 1;
constexpr int WideDriveColumn = 6;
constexpr std::string_view WideDriveLead = "Was not found or the Drive ";
constexpr std::string_view NameTail = " Was not found ";
constexpr int DriveIndent = 5;
constexpr std::string_view DriveLead = "or Drive ";
constexpr std::string_view DriveTail = " was not ready ";
} // namespace notfound

constexpr ScreenText DrivePromptLines[] = {
    {10, 18, "Enter Drive letter which contains the"},
    {11, 25, "above team file (A,B,C,D,E,F,G) => "},
};
constexpr ScreenText SubdirectoryQuestion{13, 18, "Is there a subdirectory path? "};
constexpr ScreenText PathPromptLines[] = {
    {15, 18, "Enter in the subdirectory path using "},
    {16, 18, "this form: \\ddd\\ "},
};
constexpr std::string_view PathLinePrompt = " ";
constexpr ScreenText ReadyQuestion{18, 18, "Is the requested drive ready "};

namespace strikes {
constexpr ScreenText Message{12, 24, "3 STRIKES; HIT BREAK TO START OVER"};
constexpr int Flashes = 5;
constexpr double PauseSeconds = 0.2;
} // namespace strikes

// The file check's colours by role.
struct FileCheckColours {
    ColourPair blank;      // the screen cleared before each drive question
    ColourPair question;   // the frame, the message and the questions
    ColourPair strikes[2]; // the three-strikes message flashes between these
};
constexpr FileCheckColours Colours{
    .blank = {Colour::Black, Colour::Blue},
    .question = {Colour::BrightWhite, Colour::Blue},
    .strikes = {{Colour::BrightWhite, Colour::Red}, {Colour::Red, Colour::BrightWhite}},
};

// A search-path folder as a name prefix: "\" is added unless the entry already ends in a
// folder separator or a drive colon.
std::string folderPrefix(const std::string& entry) {
    if (entry.ends_with('\\') || entry.ends_with(':')) {
        return entry;
    }
    return entry + '\\';
}

void showNotFound(Console& con, const FileCheck& check) {
    using namespace notfound;
    int length = static_cast<int>(check.name.size()) + ExtraLength;
    if (length >= LineWidth) {
        writeAt(con, NameRow, WideNameColumn, check.name);
        writeAt(con, DriveRow, WideDriveColumn, WideDriveLead);
    } else {
        int column = roundToInt((LineWidth - length) * 0.5 - 1);
        writeAt(con, NameRow, column, check.name);
        con.write(NameTail);
        writeAt(con, DriveRow, column + DriveIndent, DriveLead);
    }
    con.write(check.drive);
    con.write(DriveTail);
}

char askDriveLetter(Services& sv) {
    for (;;) {
        Key k = sv.keyboard.waitKey();
        if (k.isCharacter() &&
            DriveLetters.find(static_cast<char>(k.code())) != DriveLetters.npos) {
            char letter = static_cast<char>(k.code());
            return toUpperAscii(letter);
        }
        sv.sound.beep();
    }
}

bool yes(Services& sv, const ScreenText& question) {
    return askYesNo(sv, question.text, question.row, question.column, Colours.question) != 0;
}

// One drive question: the user names the drive and, if asked for, the subdirectory path.
void askWhereTheFileIs(Services& sv, FileCheck& check) {
    Console& con = sv.console;
    drawScreenFrame(con, Colours.question);
    showNotFound(con, check);

    con.setCursor(true, 0, 7);
    for (const ScreenText& line : DrivePromptLines) {
        writeAt(con, line);
    }
    check.drive = std::string{askDriveLetter(sv), ':'};
    con.write(check.drive);
    check.name = check.drive + check.path + check.base + check.extension;

    if (yes(sv, SubdirectoryQuestion)) {
        for (const ScreenText& line : PathPromptLines) {
            writeAt(con, line);
        }
        con.write(check.drive);
        check.path = sv.keyboard.readLine(PathLinePrompt);
        if (!check.path.empty()) {
            check.path = normaliseSubdirectory(check.path);
        }
        check.name = check.drive + check.path + check.base + check.extension;
    }

    // Asked again until the user says the drive is ready.
    while (!yes(sv, ReadyQuestion)) {
    }
}

[[noreturn]] void giveUp(Services& sv) {
    Console& con = sv.console;
    con.clear();
    for (int flash = 0; flash < strikes::Flashes; ++flash) {
        for (const ColourPair& shown : Colours.strikes) {
            con.setColour(shown);
            con.moveTo(strikes::Message.row, strikes::Message.column);
            con.setCursor(false);
            con.write(strikes::Message.text);
            pause(sv, strikes::PauseSeconds);
        }
    }
    // The hand-over unwinds the program, which closes whatever it holds open.
    handOver(std::string(NextProgram));
}

} // namespace

std::vector<std::string> splitSearchPath(std::string_view searchPath) {
    std::vector<std::string> dirs;
    std::string entry;
    auto finishEntry = [&] {
        if (!entry.empty() && dirs.size() < MaxSearchDirs) {
            dirs.push_back(entry);
        }
        entry.clear();
    };
    for (std::size_t i = 0; i < searchPath.size(); ++i) {
        char c = searchPath[i];
        bool driveColon = c == ':' && entry.size() == 1 && isAsciiLetter(entry[0]) &&
                          (i + 1 == searchPath.size() || searchPath[i + 1] != '/');
        if (c == ';' || (c == ':' && !driveColon)) {
            finishEntry();
        } else {
            entry += c;
        }
    }
    finishEntry();
    return dirs;
}

std::string normaliseSubdirectory(const std::string& typed) {
    std::size_t first = typed.find('\\');
    if (first == std::string::npos) {
        return '\\' + typed + '\\';
    }
    if (first + 1 == typed.size()) {
        return {};
    }
    if (typed.find('\\', first + 1) == std::string::npos) {
        return typed + '\\';
    }
    return typed;
}

void findDataFile(Services& sv, FileCheck& check) {
    const std::vector<std::string> searchDirs = splitSearchPath(sv.env.get("PATH"));
    if (sv.files.opensForReading(check.name)) {
        return;
    }
    for (const std::string& dir : searchDirs) {
        check.drive = folderPrefix(dir);
        check.name = check.drive + check.base + check.extension;
        if (sv.files.opensForReading(check.name)) {
            return;
        }
    }
    check.drive = SecondDrive;
    check.name = check.drive + check.base + check.extension;
    if (sv.files.opensForReading(check.name)) {
        return;
    }

    Console& con = sv.console;
    int strikeCount = 0;
    for (;;) {
        con.setColour(Colours.blank);
        con.clear();
        if (++strikeCount == ThreeStrikes) {
            giveUp(sv);
        }
        askWhereTheFileIs(sv, check);
        con.clear();
        if (sv.files.opensForReading(check.name)) {
            return;
        }
    }
}

} // namespace il

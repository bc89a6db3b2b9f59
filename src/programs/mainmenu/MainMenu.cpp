/*
 * Runs the main menu: it draws the lines, waits for a choice and then hands over to another
 * program or ends the system. A new game first goes through the team list, the search for the
 * team's data file and the typing of the opponent's name, and leaves its results in the game
 * state. Leaving the team list with Esc comes back to the outer loop, which draws the menu afresh.
 * The file check is a member, shared by the team list and the file search.
 */
#include "programs/mainmenu/MainMenu.h"

#include <string>

#include "common/DataFileCheck.h"
#include "common/MenuBox.h"
#include "common/ScreenFrame.h"
#include "data/GameState.h"
#include "data/TeamFileName.h"
#include "programs/mainmenu/MainMenuScreens.h"
#include "programs/mainmenu/TeamSelection.h"
#include "services/Ascii.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Sound.h"

namespace il {

namespace {

using namespace mainmenu;

// A blank, a letter or a digit: what an opponent's name may hold.
bool isNameCharacter(Key key) {
    if (!key.isCharacter()) {
        // The cast below makes sense only for character keys, so the others are turned away first.
        return false;
    }
    char c = static_cast<char>(key.code());
    return c == ' ' || isAsciiLetter(c) || isAsciiDigit(c);
}

// Digits 3 to 7 are passed over without a message; 8 is outside the range and gets the invalid key
// message.
bool isIgnoredChoice(Key key) {
    return key.isCharacter() && key.code() >= '3' && key.code() <= '7';
}

class MainMenu {
  public:
    explicit MainMenu(ProgramContext& ctx) : sv_(ctx.sv), con_(ctx.sv.console), game_(ctx.game) {}

    [[noreturn]] void run() {
        // The printer and update flags are reset once per run, not each time the menu is redrawn.
        game_.LaserPrinter = False;
        game_.SeasonUpdated = False;
        game_.TeamUpdated = False;
        game_.BattersUpdated = False;
        game_.PitchersUpdated = False;
        for (;;) {
            drawMenu();
            choiceLoop();
        }
    }

  private:
    // The array length is a template parameter, so signals of different lengths can share this.
    template <std::size_t N> void play(const std::array<Tone, N>& tones) {
        for (const Tone& t : tones) {
            sv_.sound.sound(t.frequency, t.ticks);
        }
    }

    void drawMenu() {
        con_.keyLegendOff();
        con_.setColour(Colours.screen);
        con_.clear();
        drawMenuBox(con_, Colours.menu, MenuBox);
        con_.setColour(Colours.menuTitle);
        con_.moveTo(MenuTitle.row, MenuTitle.column);
        con_.setCursor(false);
        con_.write(MenuTitle.text);
        con_.setColour(Colours.menu);
        for (int line = 1; line <= ShownMenuLines; ++line) {
            con_.moveTo(FirstMenuRow + line - 1, MenuLineColumn);
            con_.setCursor(false);
            con_.write(MenuLines[static_cast<std::size_t>(line - 1)]);
        }
        // Clearing the screen has removed the message too, so the flag must follow.
        invalidShown_ = false;
    }

    // Takes keys until a choice leaves the program, or returns to have the menu drawn again
    // (the team list was left with Esc).
    void choiceLoop() {
        for (;;) {
            // Done before each wait, so whichever choice comes next starts from cleared arrays.
            game_.clearGameArrays();
            Key key = sv_.keyboard.waitKey();
            // The message goes away on the next key, before that key is judged, so even an ignored
            // digit removes it. The flag stays set until the menu is redrawn; blanking again in
            // between changes nothing on the screen.
            if (invalidShown_) {
                con_.setColour(Colours.screen);
                con_.moveTo(InvalidKeyMessage.row, InvalidKeyMessage.column);
                con_.writeRepeated(' ', InvalidKeyClearWidth);
                con_.setColour(Colours.menu);
            }
            if (key.is('1')) {
                newGame();
                return;
            }
            if (key.is('2')) {
                handOver("TLX02");
            }
            if (key.is('9')) {
                leave();
            }
            if (!isIgnoredChoice(key)) {
                invalidShown_ = true;
                con_.setColour(Colours.message);
                writeAt(con_, InvalidKeyMessage);
            }
        }
    }

    // Returns only when the team list was left with Esc; otherwise hands over to TLX03.
    void newGame() {
        // 1 is the number of the first option in each box of the team update screen: DAY, GRASS,
        // WON and HOME. These are set before the team list opens, so they hold even if it is
        // cancelled.
        game_.DayNight = 1;
        game_.PlayingSurface = 1;
        game_.GameResult = 1;
        game_.HomeOrVisitor = 1;
        TeamSelection selection = selectTeam(sv_, check_);
        if (selection.result == TeamSelection::Cancelled) {
            return;
        }
        game_.TeamName = selection.selectedTeam;
        std::string teamBaseName = teamFileBase(game_.TeamName);
        // Until the search is done the game state carries just the base name, with no drive or
        // path left from an earlier team.
        game_.TeamDrive.clear();
        game_.TeamPath.clear();
        game_.TeamFileName = teamBaseName;

        check_.base = teamBaseName;
        check_.extension = TeamFileExtension;
        // The name is built twice: here from the drive and path carried over, as input to the
        // search, and again after it, in case the search has changed them. Only then are drive and
        // path copied to the game state.
        check_.name = teamFileName(check_.drive, check_.path, game_.TeamName);
        findDataFile(sv_, check_);
        game_.TeamFileName = teamFileName(check_.drive, check_.path, game_.TeamName);
        game_.TeamDrive = check_.drive;
        game_.TeamPath = check_.path;

        enterOpponent();
        handOver("TLX03");
    }

    [[noreturn]] void leave() {
        con_.setColour(Colours.screen);
        con_.clear();
        endSystem();
    }

    void showEntryCursor() {
        con_.moveTo(EntryRow, entryColumn_);
        con_.setCursor(true, 0, 8);
    }

    void enterOpponent() {
        con_.setColour(Colours.entry);
        con_.clear();
        drawScreenFrame(con_, Colours.entry);
        writeAt(con_, OpponentPrompt);
        con_.setColour(Colours.entryBar);
        con_.moveTo(EntryRow, EntryBarColumn);
        con_.writeRepeated(' ', OpponentMaxLength);
        entryColumn_ = EntryStartColumn;
        showEntryCursor();
        // An alias: typing goes straight into the game state, with no buffer between, so the old
        // name is gone from here on.
        std::string& name = game_.OpponentName;
        name.clear();

        for (;;) {
            Key key = sv_.keyboard.waitKey();
            con_.setColour(Colours.entryBar);
            if (key == keys::Esc) {
                // Esc does not cancel the new game; it drops what was typed and goes on with the
                // default name.
                name = DefaultOpponent;
                break;
            }
            if (key == keys::Enter) {
                // Together with the Esc case this makes sure that the name is not empty when the
                // loop ends.
                if (name.empty()) {
                    name = DefaultOpponent;
                }
                break;
            }
            if (isNameCharacter(key)) {
                if (name.size() >= static_cast<std::size_t>(OpponentMaxLength)) {
                    play(EntryFullTones);
                    continue;
                }
                char typed = static_cast<char>(key.code());
                name += typed;
                // Keeps the cursor column at the start column plus the length of the name. It is
                // moved on first, so the new character belongs one column to its left.
                ++entryColumn_;
                con_.moveTo(EntryRow, entryColumn_ - 1);
                con_.write(std::string(1, typed));
                con_.moveTo(EntryRow, entryColumn_);
            } else if (key == keys::Backspace) {
                eraseLast(name);
            } else {
                play(KeyRefusedTones);
            }
        }
        con_.moveTo(1, 1);
        con_.setCursor(false);
    }

    void eraseLast(std::string& name) {
        if (name.empty()) {
            play(NothingToEraseTones);
            return;
        }
        name.pop_back();
        entryColumn_ = EntryStartColumn + static_cast<int>(name.size());
        // With the last character gone the whole bar is blanked; there is no name left to rewrite.
        if (entryColumn_ == EntryStartColumn) {
            con_.moveTo(EntryRow, EntryStartColumn);
            con_.setCursor(false);
            con_.writeRepeated(' ', OpponentMaxLength);
        } else {
            // The two blanks cover the last kept character as well as the erased one, which is why
            // the name is written again. With "ABC" starting in column s, they fall on s + 1 and s
            // + 2, and "AB" is then restored from s.
            con_.moveTo(EntryRow, entryColumn_ - 1);
            con_.write("  ");
            con_.moveTo(EntryRow, EntryStartColumn);
            con_.write(name);
        }
        // Needed in both cases, since drawing has moved the cursor and one branch has hidden it.
        showEntryCursor();
    }

    Services& sv_;
    Console& con_;
    GameState& game_;
    // The file check's drive and path carry over from one check to the next in this run.
    FileCheck check_;
    bool invalidShown_ = false;
    int entryColumn_ = EntryStartColumn;
};

} // namespace

void runMainMenu(ProgramContext& ctx) {
    // The temporary object lives until the end of this statement, which is long enough because
    // run() does not return.
    MainMenu(ctx).run();
}

} // namespace il

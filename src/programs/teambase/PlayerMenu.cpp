/*
 * Runs the player menu of one team over an in-memory image of its team file. run() loads the image
 * and the roster, goes straight to adding players when the roster is empty, then loops over the
 * menu until the user leaves or deletes the team. A change goes into the roster and the image
 * first; writeRoster() then copies the roster into the image, and save() puts the image on the
 * disk, in that order. The form, the list and the reports share the fields, positions and current
 * choice through TeamBase.
 */
#include "programs/teambase/PlayerMenu.h"

#include <array>
#include <string>

#include "common/MenuBox.h"
#include "common/PrinterReadyDialog.h"
#include "common/YesNo.h"
#include "data/TeamFileImage.h"
#include "domain/roster/NewPlayer.h"
#include "domain/season/PendingChanges.h"
#include "programs/teambase/PlayerForm.h"
#include "programs/teambase/PlayerList.h"
#include "programs/teambase/PlayerMenuScreen.h"
#include "programs/teambase/PlayerReports.h"
#include "programs/teambase/TeamBase.h"
#include "programs/teambase/TeamFileSetup.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Sound.h"

namespace il {

namespace field = domain::field;
using domain::blockOf;
using domain::FieldCount;
using domain::fieldsOf;
using domain::normalisedEntry;
using domain::PlayerFields;
using domain::Roster;
using domain::rosterEntryOf;

namespace {

using namespace menuscreen;

// Indexed by the menuchoice values Add to PrintPlayer, so the order must follow them: choice 3
// gives "Delete". The empty text only fills index 0.
constexpr std::array<std::string_view, 5> ActionNames = {"", "Add", "Modify", "Delete",
                                                         "Print Player"};

class PlayerMenu {
  public:
    explicit PlayerMenu(TeamBase& tb) : tb_(tb), sv_(tb.sv), con_(tb.sv.console) {}

    // A new team has no roster to load, so the cleared one stays empty and addPlayers() follows at
    // once. The menu appears only when there is a player: leaving the first form without saving
    // ends the visit.
    void run() {
        tb_.use(Role::Black, Role::Black);
        con_.clear();
        tb_.roster.clear();
        if (tb_.TeamMenuMode != teammenu::Existing) {
            setUpNewTeamFile(tb_);
            tb_.PlayerMenuChoice = menuchoice::Add;
            // No block is taken yet, so the first player's block starts PlayerBlock::Records above
            // NoBlock, and addPlayers() counts on from there.
            tb_.HighestBlock = Roster::NoBlock;
        } else {
            tb_.PlayerMenuChoice = 0;
            tb_.use(Role::Fore, Role::Black);
        }
        if (tb_.TeamMenuMode == teammenu::Existing) {
            // A season update whose team file's name a crash lost goes in before the roster is
            // read, so that no save writes over it.
            domain::finishPendingChange(sv_.files, tb_.TeamFileName);
        }
        image_ = TeamFileImage::load(sv_.files, tb_.TeamFileName);
        if (tb_.TeamMenuMode == teammenu::Existing) {
            tb_.roster.load(image_.roster());
            tb_.HighestBlock = tb_.roster.highestBlock();
        }
        if (tb_.roster.count() == 0) {
            addPlayers();
        }
        tb_.TeamMenuMode = teammenu::Existing;
        if (tb_.roster.count() >= 1) {
            menuLoop();
        }
        image_ = TeamFileImage(); // everything it changed is on the disk
        tb_.PlayerMenuChoice = 0;
    }

  private:
    void save() { image_.save(sv_.files); }

    void drawMenu() {
        tb_.use(Role::Fore, Role::Black);
        con_.clear();
        tb_.use(Role::Fore, Role::Back);
        writeAt(con_, TeamLabel);
        writeAt(con_, TeamLabel.row, TeamNameColumn, tb_.TeamName);
        drawMenuBox(con_, tb_.colours.ink(Role::Fore), tb_.colours.colour(Role::Back), MenuBox.top,
                    MenuBox.left, MenuBox.bottom, MenuBox.right);
        tb_.use(Role::Black, Role::Fore);
        writeAt(con_, Title);
        tb_.use(Role::Fore, Role::Back);
        for (std::size_t i = 0; i < Items.size(); ++i) {
            writeAt(con_, FirstItemRow + static_cast<int>(i), ItemColumn, Items[i]);
        }
    }

    // Returns the menuchoice value of the first valid key and beeps at others. A digit is its own
    // value ('3' - '0' is 3, Delete); Z and D give 10 and 11, which no digit can.
    int menuKey() {
        for (;;) {
            Key key = sv_.keyboard.waitKey();
            if (key.isCharacter()) {
                char c = static_cast<char>(key.code());
                if ((c >= '1' && c <= HighestNumberedItem) || c == '9') {
                    return c - '0';
                }
                if (c == 'Z' || c == 'z') {
                    return menuchoice::DeleteTeam;
                }
                if (c == 'D' || c == 'd') {
                    return menuchoice::EraseTeamData;
                }
            }
            sv_.sound.beep();
        }
    }

    void menuLoop() {
        for (;;) {
            drawMenu();
            tb_.PlayerMenuChoice = menuKey();
            switch (tb_.PlayerMenuChoice) {
            case menuchoice::Add:
                // Taken anew from the roster, since players may have been deleted since the last
                // add.
                tb_.HighestBlock = tb_.roster.highestBlock();
                addPlayers();
                tb_.TeamMenuMode = teammenu::Existing;
                break;
            case menuchoice::Modify:
            case menuchoice::Delete:
            case menuchoice::PrintPlayer:
                tb_.fields = {};
                listAndAct();
                break;
            case menuchoice::PrintTeam:
                tb_.fields = {};
                if (printerReady()) {
                    printTeamReport(tb_, image_);
                }
                break;
            case menuchoice::TeamMenu:
                return;
            case menuchoice::DeleteTeam:
                if (confirmed(DeleteTeamTexts, DeleteTeamQuestion)) {
                    // Deletes no file here: the roster is only marked, the menu is left, and run()
                    // then drops the image without another save.
                    tb_.roster.markForRemoval();
                    return;
                }
                break;
            case menuchoice::EraseTeamData:
                if (confirmed(EraseTexts, EraseQuestion)) {
                    eraseTeamData();
                }
                break;
            default:
                break;
            }
        }
    }

    bool printerReady() {
        tb_.ErrorContext = errorcontext::Printing;
        PrinterReadyColours colours{tb_.colours.ink(Role::Fore), tb_.colours.colour(Role::Back),
                                    PrinterReadyColours{}.title, tb_.colours.ink(Role::Laser)};
        // F1 stays armed after the player menu is left: the notice relies on the program's
        // records alone.
        TeamBase& tb = tb_;
        // Captures the TeamBase through a local reference. Using tb_ would capture `this`, and the
        // PlayerMenu object is gone once runPlayerMenu() returns, while the notice can still be
        // called.
        auto notice = [&tb] { tb.stopPrinting(); };
        return askPrinterReady(sv_, tb_.LaserPrinter, notice, colours).cancelled == 0;
    }

    // The player list, then the choice's action on the player taken.
    void listAndAct() {
        if (tb_.roster.count() == 0) {
            sv_.sound.beep(); // no player to list
            return;
        }
        int choice = tb_.PlayerMenuChoice;
        int position = choosePlayer(tb_, ActionNames[static_cast<std::size_t>(choice)]);
        // Roster positions start at 1, which leaves 0 free to mean that Esc left the list.
        if (position == 0) {
            tb_.PlayerMenuChoice = menuchoice::ListLeft;
            return;
        }
        tb_.SelectedPlayer = position;
        if (choice == menuchoice::Modify) {
            modifyPlayer();
        } else if (choice == menuchoice::Delete) {
            tb_.roster.removePlayer(position, image_);
            writeRoster();
            save();
        } else if (printerReady()) {
            printPlayerReport(tb_, image_);
        }
    }

    void emptyFields() { tb_.fields = domain::newPlayerFields(); }

    RosterEntry entryFromFields(int blockStart) const {
        return rosterEntryOf(tb_.fields, blockStart);
    }

    // Adds players one after another until the form is left through "Player Menu" or the roster is
    // full. Each is saved before the next form opens, so leaving drops only the player on the
    // form.
    void addPlayers() {
        emptyFields();
        if (tb_.roster.count() >= Roster::Capacity) {
            writeAt(con_, RosterFull);
            writeAt(con_, PressSpace);
            con_.setCursor(false);
            sv_.keyboard.waitKey();
            return;
        }
        while (tb_.roster.count() < Roster::Capacity) {
            tb_.EditedPlayer = tb_.roster.count() + 1;
            tb_.PlayerMenuChoice = menuchoice::Add;
            if (runPlayerForm(tb_) == formend::PlayerMenu) {
                break;
            }
            // The block and the roster entry go to the file together.
            int block = tb_.HighestBlock + PlayerBlock::Records;
            image_.setBlock(block, blockOf(tb_.fields));
            // The entry carries the start of its block, so sort() can move it without losing the
            // player's data.
            tb_.roster.append(entryFromFields(block));
            tb_.roster.sort();
            writeRoster();
            save();
            // Moved up so that the next pass takes a block above this one instead of overwriting
            // it.
            tb_.HighestBlock = block;
            emptyFields();
        }
    }

    // The player keeps his block, so the new record replaces the old one in place; only his
    // position in the roster may change.
    void modifyPlayer() {
        RosterEntry& entry = tb_.roster.at(tb_.SelectedPlayer);
        int block = entry.blockStart();
        tb_.EditedPlayer = tb_.SelectedPlayer;
        tb_.fields = fieldsOf(image_.block(block));
        if (runPlayerForm(tb_) == formend::PlayerMenu) {
            return;
        }
        image_.setBlock(block, blockOf(tb_.fields));
        // Assigned through the reference before sort(); afterwards that position may hold another
        // player, so entry must not be used again.
        entry = normalisedEntry(entryFromFields(block));
        tb_.roster.sort();
        writeRoster();
        save();
    }

    // The roster into the image's roster records, unless they cannot hold it.
    void writeRoster() {
        if (!tb_.roster.fitsRosterRecords()) {
            writeAt(con_, TooManyNames);
            writeAt(con_, SeeManual);
            con_.setCursor(false);
            sv_.keyboard.waitKey();
            return;
        }
        tb_.roster.writeTo(image_);
    }

    // Shows the texts in a warning box and returns true on a yes. The cursor comes on just before
    // the last text: with three texts, at i = 2.
    template <std::size_t N>
    bool confirmed(const std::array<std::string_view, N>& texts, std::string_view question) {
        tb_.use(Role::Fore, Role::Back);
        con_.clear();
        drawMenuBox(con_, tb_.colours.ink(Role::White), tb_.colours.colour(Role::Warning),
                    QuestionBox.top, QuestionBox.left, QuestionBox.bottom, QuestionBox.right);
        for (std::size_t i = 0; i < N; ++i) {
            if (i + 1 == N) {
                con_.setCursor(true, 0, 7);
            }
            writeAt(con_, QuestionTextRow + static_cast<int>(i), QuestionColumn, texts[i]);
        }
        return askYesNo(sv_, question, QuestionRow, QuestionColumn, tb_.colours.ink(Role::White),
                        tb_.colours.colour(Role::Warning)) != 0;
    }

    // Every player keeps his answers, number, names and hands; everything else is blanked.
    void eraseTeamData() {
        tb_.use(Role::Fore, Role::Back);
        con_.moveTo(Erasing.row, Erasing.column);
        con_.setCursor(false);
        con_.write(Erasing.text);
        tb_.use(Role::Alert, Role::Back);
        for (int p = 1; p <= tb_.roster.count(); ++p) {
            RosterEntry& entry = tb_.roster.at(p);
            // The roster entry holds its own average and RBI texts besides the player's block, so
            // both places must be blanked to agree.
            entry.AvgText.assign(1, ' ');
            entry.RbiText.assign(1, ' ');
            int block = entry.blockStart();
            PlayerFields fields = fieldsOf(image_.block(block));
            // Fields numbered below Position are left alone. FieldCount is itself the last field's
            // number, hence the <=.
            for (int number = field::Position; number <= FieldCount; ++number) {
                fields[static_cast<std::size_t>(number)].assign(1, ' ');
            }
            image_.setBlock(block, blockOf(fields));
            // The full width is blanked first, so that a short name does not keep the tail of a
            // longer one.
            con_.moveTo(Erasing.row, ErasedNameColumn);
            con_.writeRepeated(' ', ErasedNameWidth);
            con_.moveTo(Erasing.row, ErasedNameColumn);
            con_.write(entry.LastName);
        }
        // One write after the loop covers all the players; until then the file still has the old
        // figures.
        writeRoster();
        save();
    }

    TeamBase& tb_;
    Services& sv_;
    Console& con_;
    TeamFileImage image_;
};

} // namespace

void runPlayerMenu(TeamBase& tb) {
    PlayerMenu(tb).run();
}

} // namespace il

#include "programs/updatehub/UpdateHub.h"

#include <string>

#include "common/ErrorNotice.h"
#include "common/MenuBox.h"
#include "common/PrinterReadyDialog.h"
#include "common/ScreenFrame.h"
#include "data/GameState.h"
#include "domain/reports/GameReport.h"
#include "domain/reports/ShortBoxScore.h"
#include "programs/updatehub/UpdateHubScreens.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/Keyboard.h"
#include "services/Printer.h"
#include "services/PrinterCodes.h"
#include "services/Sound.h"

namespace il {

namespace {

using namespace updatehub;

// Thrown by the stop-printing notice to cut the report short; caught where the print menu
// goes on.
struct PrintingStopped {};

enum class Reports { ShortBoxScore, GameStats, Both };

class UpdateHub {
  public:
    explicit UpdateHub(ProgramContext& ctx) : sv_(ctx.sv), con_(ctx.sv.console), game_(ctx.game) {}

    [[noreturn]] void run() {
        for (;;) {
            try {
                drawUpdateMenu();
                keyLoop();
                break;
            } catch (const RuntimeError& e) {
                // A report cut short by a printer or file error makes nothing; after Esc the
                // update menu comes back with the game as it stands, so that nothing entered
                // is lost (the main menu would start a new game).
                sv_.printer.abandon();
                showError(e);
            }
        }
        leaveForMainMenu();
    }

  private:
    template <std::size_t N> void play(const std::array<Tone, N>& tones) {
        for (const Tone& t : tones) {
            sv_.sound.sound(t.frequency, t.ticks);
        }
    }

    void play(const Sweep& sweep) {
        for (int i = 0; i < sweep.tones; ++i) {
            double f = sweep.first + sweep.step * i;
            sv_.sound.sound(f, f / 1000);
        }
    }

    void drawBox(const Box& b) { drawMenuBox(con_, Text, Panel, b.top, b.left, b.bottom, b.right); }

    template <std::size_t N>
    void drawMenu(const Box& box, const ScreenText& title,
                  const std::array<std::string_view, N>& lines) {
        drawBox(box);
        con_.setColour(TitleInk, TitleBack);
        con_.moveTo(title.row, title.column);
        con_.setCursor(false);
        con_.write(title.text);
        con_.setColour(Text, Panel);
        for (std::size_t i = 0; i < N; ++i) {
            con_.moveTo(MenuFirstRow + static_cast<int>(i), MenuColumn);
            con_.setCursor(false);
            con_.write(lines[i]);
        }
    }

    void drawUpdateMenu() {
        con_.keyLegendOff();
        con_.setColour(Text, Screen);
        con_.clear();
        con_.setColour(Text, TeamNameBack);
        con_.moveTo(TeamNameRow, TeamNameColumn);
        con_.writeLine(game_.TeamName);
        con_.setColour(Text, Screen);
        drawMenu(UpdateMenuBox, UpdateMenuTitle, UpdateMenuLines);
    }

    void clearMessageRows() {
        con_.setColour(Text, Screen);
        for (int row = MessageFirstRow; row <= MessageLastRow; ++row) {
            con_.moveTo(row, 1);
            con_.writeRepeated(' ', MessageClearWidth);
        }
        con_.setColour(Text, Panel);
    }

    // Returns when the user has chosen to leave for the main menu. An extended key matches
    // no choice.
    void keyLoop() {
        for (;;) {
            Key key = sv_.keyboard.waitKey();
            switch (key.code()) {
            case '1':
            case '2':
            case '3':
                clearMessageRows();
                play(RisingSweep);
                handOver(std::string(EntryPrograms[key.code() - '1']));
            case '4':
                clearMessageRows();
                if (entriesSaved(false)) {
                    printMenu();
                    drawUpdateMenu();
                }
                break;
            case '5':
                clearMessageRows();
                if (entriesSaved(true)) {
                    if (game_.SeasonUpdated != False) {
                        showAlreadyUpdated();
                    } else {
                        handOver("TLX07");
                    }
                }
                break;
            case '6':
                play(KeySixTones);
                break;
            case '9':
                if (confirmLeaving()) {
                    return;
                }
                break;
            default:
                clearMessageRows();
                con_.moveTo(InvalidKey.row, InvalidKey.column);
                play(InvalidKeyBuzz);
                con_.setColour(Text, Panel);
                writeAt(con_, InvalidKey);
                break;
            }
        }
    }

    // The readiness check of keys 4 and 5: the first entry not yet saved is named, and for
    // key 5 the tune follows. A team update without the game's innings counts as not saved
    // while the game is still to be added; once it is in the season totals, its innings were
    // there when it was added, and passing the innings question again (which sets them to 0)
    // neither unsaves it nor stops it being printed.
    bool entriesSaved(bool withTune) {
        const ScreenText* missing = nullptr;
        if (game_.TeamUpdated == False) {
            missing = &TeamNotUpdated;
        } else if (game_.SeasonUpdated == False && game_.GameInnings <= 0) {
            missing = &TeamUpdateWithoutInnings;
        } else if (game_.BattersUpdated == False) {
            missing = &BattersNotUpdated;
        } else if (game_.PitchersUpdated == False) {
            missing = &PitchersNotUpdated;
        }
        if (!missing) {
            return true;
        }
        con_.setColour(Text, Panel);
        writeAt(con_, *missing);
        if (withTune) {
            sv_.sound.play(NotUpdatedTune);
        }
        return false;
    }

    void showAlreadyUpdated() {
        drawBox(AlreadyUpdatedBox);
        writeAt(con_, AlreadyUpdatedFor);
        con_.write(game_.TeamName);
        writeAt(con_, AlreadyUpdated);
    }

    // True to leave; with no entry saved there is nothing to lose and no question.
    bool confirmLeaving() {
        if (game_.TeamUpdated == False && game_.BattersUpdated == False &&
            game_.PitchersUpdated == False) {
            return true;
        }
        drawBox(LeaveBox);
        writeAt(con_, LeaveDataFor);
        con_.write(game_.TeamName);
        writeAt(con_, LeaveQuestion);
        con_.moveTo(LeaveCursorRow, LeaveCursorColumn);
        con_.setCursor(true, 0, 8);
        Key answer = sv_.keyboard.waitKey();
        con_.moveTo(1, 1);
        con_.setCursor(false);
        if (answer.is('Y') || answer.is('y')) {
            return true;
        }
        drawUpdateMenu();
        return false;
    }

    void printMenu() {
        con_.setColour(PrintMenuScreenInk, Screen);
        con_.clear();
        drawMenu(PrintMenuBox, PrintMenuTitle, PrintMenuLines);
        for (;;) {
            Key key = sv_.keyboard.waitKey();
            if (key.is('1')) {
                printReports(Reports::ShortBoxScore);
                return;
            }
            if (key.is('2')) {
                printReports(Reports::GameStats);
                return;
            }
            if (key.is('3')) {
                printReports(Reports::Both);
                return;
            }
            if (key.is('9')) {
                return;
            }
            play(FallingSweep);
        }
    }

    void printReports(Reports which) {
        PrinterReady ready =
            askPrinterReady(sv_, game_.LaserPrinter, [this] { stopPrintingNotice(); });
        if (ready.cancelled != False) {
            return;
        }
        codes_ = printerCodes(game_.LaserPrinter);
        try {
            if (which != Reports::GameStats) {
                showPleaseWait();
                whilePrinting(
                    [this] { domain::printShortBoxScore(sv_.files, sv_.printer, codes_, game_); });
            }
            if (which != Reports::ShortBoxScore) {
                showPleaseWait();
                whilePrinting(
                    [this] { domain::printGameReport(sv_.files, sv_.printer, codes_, game_); });
            }
        } catch (const PrintingStopped&) {
            // The notice has been seen; the print menu is left as after its key 9.
        }
    }

    // F1 stops a report only while one prints; a report left by an error is not printing.
    template <typename Report> void whilePrinting(Report report) {
        struct Printing {
            bool& flag;
            explicit Printing(bool& f) : flag(f) { flag = true; }
            ~Printing() { flag = false; }
        } printing{printing_};
        report();
    }

    void showPleaseWait() {
        con_.setColour(Text, PleaseWaitBack);
        con_.clear();
        drawScreenFrame(con_, Text, Panel);
        con_.setColour(PleaseWaitInk, Panel);
        con_.setCursor(false);
        con_.moveTo(PleaseWait.row, PleaseWait.column);
        con_.writeLine(PleaseWait.text);
        // On the terminal before the report starts, not at the next key read after it.
        con_.flush();
    }

    // The F1 handler armed by the printer-ready dialog.
    void stopPrintingNotice() {
        if (!printing_) {
            return;
        }
        printing_ = false; // a second F1 while the notice is up does nothing
        if (sv_.printer.isOpen()) {
            // At once, even with a printer that takes nothing: what it has not taken is given
            // up, and the run makes nothing (no PDF file).
            sv_.printer.stop(codes_.formFeed + codes_.normalPitch + codes_.underlineOff);
        }
        drawPrintingInterrupted(con_, {Text, Panel});
        while (sv_.keyboard.waitKey() != keys::Space) {
        }
        // The report's team file is closed as the report unwinds.
        sv_.printer.close();
        throw PrintingStopped{};
    }

    void showError(const RuntimeError& e) {
        writeToErrorLog(e);
        drawErrorNotice(con_, e.number(), {Text, Panel});
        while (sv_.keyboard.waitKey() != keys::Esc) {
        }
    }

    [[noreturn]] void leaveForMainMenu() {
        sv_.keyboard.untrapF1();
        // Only a run cut short is still open here.
        sv_.printer.abandon();
        con_.setColour(Text, Screen);
        con_.clear();
        handOver("TLX01");
    }

    Services& sv_;
    Console& con_;
    GameState& game_;
    PrinterCodes codes_ = printerCodes(False);
    bool printing_ = false;
};

} // namespace

void runUpdateHub(ProgramContext& ctx) {
    UpdateHub(ctx).run();
}

} // namespace il

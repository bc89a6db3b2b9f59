#include "programs/season/SeasonUpdate.h"

#include <cstdio>
#include <string>

#include "common/MenuBox.h"
#include "common/ScreenFrame.h"
#include "data/GameState.h"
#include "domain/SeasonFileUpdate.h"
#include "programs/season/SeasonUpdateScreens.h"
#include "services/Clock.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/Key.h"
#include "services/Keyboard.h"

namespace il {

namespace {

// The journal's date of the update: YYYY-MM-DD.
std::string isoDate(const Clock& clock) {
    Clock::LocalTime t = clock.localTime();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year % 10000, t.month % 100, t.day % 100);
    return text;
}

using namespace season;

constexpr const char* UpdateHub = "TLX03";

class SeasonUpdate {
  public:
    explicit SeasonUpdate(ProgramContext& ctx)
        : sv_(ctx.sv), con_(ctx.sv.console), game_(ctx.game) {}

    [[noreturn]] void run() {
        con_.keyLegendOff();
        if (confirmed()) {
            showUpdating();
            // All or nothing: a failure leaves the team file as it was and the game not added,
            // so that the update hub offers the update again. Once the game is in, what is
            // still to be told is told with the game counted.
            try {
                for (const domain::SeasonUpdateNotice& n :
                     domain::addGameToTeamFile(sv_.files, game_, isoDate(sv_.clock))) {
                    showNotice(n.errorNumber,
                               n.kind == domain::SeasonUpdateNotice::Kind::FailedAfterCommit
                                   ? UpdatedText
                                   : JournalSetAsideText);
                }
            } catch (const RuntimeError& e) {
                showNotice(e.number(), UnchangedText);
            }
        }
        handOver(UpdateHub);
    }

  private:
    void drawGreenScreen() {
        con_.setColour(ScreenColours.foreground, ScreenColours.background);
        con_.clear();
        drawScreenFrame(con_, ScreenColours.foreground, ScreenColours.background);
    }

    // The question; true for "Y" or "y", echoed where the cursor waited. Any other key leaves
    // everything as it was.
    bool confirmed() {
        drawGreenScreen();
        drawMenuBox(con_, QuestionColours.foreground, QuestionColours.background, QuestionBox.top,
                    QuestionBox.left, QuestionBox.bottom, QuestionBox.right);
        con_.setColour(QuestionColours.foreground, QuestionColours.background);
        writeAt(con_, QuestionFirstLine);
        writeAt(con_, QuestionSecondLine);
        con_.moveTo(AnswerRow, AnswerColumn);
        con_.setCursor(true, BlockCursorStart, BlockCursorStop);
        Key key = sv_.keyboard.waitKey();
        if (!key.is('Y') && !key.is('y')) {
            return false;
        }
        con_.setCursor(false);
        writeAt(con_, AnswerRow, AnswerColumn, key.text());
        con_.moveTo(1, 1);
        return true;
    }

    void showUpdating() {
        drawGreenScreen();
        con_.moveTo(UpdatingText.row, UpdatingText.column);
        con_.setCursor(false);
        con_.write(std::string(UpdatingText.text) + game_.TeamName);
    }

    // The error notice: the error number and what became of the data base, until Esc.
    void showNotice(int errorNumber, const ScreenText& outcome) {
        drawMenuBox(con_, FailureColours.foreground, FailureColours.background, FailureBox.top,
                    FailureBox.left, FailureBox.bottom, FailureBox.right);
        con_.moveTo(ErrorCodeText.row, FailureClearColumn);
        con_.setCursor(false);
        con_.writeRepeated(' ', FailureClearWidth);
        writeAt(con_, ErrorCodeText);
        con_.writeInt(errorNumber);
        writeAt(con_, outcome);
        writeAt(con_, ReturnText);
        while (sv_.keyboard.waitKey() != keys::Esc) {
        }
    }

    Services& sv_;
    Console& con_;
    GameState& game_;
};

} // namespace

void runSeasonUpdate(ProgramContext& ctx) {
    SeasonUpdate(ctx).run();
}

} // namespace il

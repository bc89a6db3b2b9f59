#include "programs/season/SeasonUpdate.h"

#include <cstdio>
#include <string>
#include <vector>

#include "common/ErrorNotice.h"
#include "common/MenuBox.h"
#include "common/ScreenFrame.h"
#include "data/GameState.h"
#include "domain/game/GameRoster.h"
#include "domain/season/GameDate.h"
#include "domain/season/SeasonFileUpdate.h"
#include "programs/season/SeasonUpdateScreens.h"
#include "services/Clock.h"
#include "services/Console.h"
#include "services/Errors.h"
#include "services/Key.h"
#include "services/Keyboard.h"

namespace il {

namespace {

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
                for (const domain::SeasonUpdateNotice& n : domain::addGameToTeamFile(
                         sv_.files, game_, domain::seasonUpdateDate(sv_.env, sv_.clock))) {
                    writeToErrorLog(RuntimeError(n.errorNumber, n.what));
                    showNotice(n.errorNumber,
                               n.kind == domain::SeasonUpdateNotice::Kind::FailedAfterCommit
                                   ? UpdatedText
                                   : JournalSetAsideText);
                }
            } catch (const domain::PlayersNotOnRoster& e) {
                showNotOnRoster(e.players());
            } catch (const RuntimeError& e) {
                writeToErrorLog(e);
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
        // The answer is seen before the screen moves on.
        con_.flush();
        return true;
    }

    void showUpdating() {
        drawGreenScreen();
        con_.moveTo(UpdatingText.row, UpdatingText.column);
        con_.setCursor(false);
        con_.write(std::string(UpdatingText.text) + game_.TeamName);
        // On the terminal while the files are written, not only after.
        con_.flush();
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

    // The players named one after another, as many as the rows hold.
    void showNotOnRoster(const std::vector<std::string>& players) {
        drawMenuBox(con_, FailureColours.foreground, FailureColours.background, NotOnRosterBox.top,
                    NotOnRosterBox.left, NotOnRosterBox.bottom, NotOnRosterBox.right);
        con_.setColour(FailureColours.foreground, FailureColours.background);
        con_.setCursor(false);
        writeAt(con_, NotOnRosterText);
        std::vector<std::string> rows(1);
        for (const std::string& player : players) {
            const std::string piece = rows.back().empty() ? player : ", " + player;
            if (rows.back().size() + piece.size() <= NotOnRosterWidth) {
                rows.back() += piece;
            } else {
                rows.back() += ",";
                rows.push_back(player);
            }
        }
        if (rows.size() > NotOnRosterRows) {
            rows.resize(NotOnRosterRows);
            rows.back() = rows.back().substr(0, NotOnRosterWidth - 4) + " ...";
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            writeAt(con_, NotOnRosterFirstRow + static_cast<int>(i), NotOnRosterColumn, rows[i]);
        }
        writeAt(con_, NotAddedText);
        writeAt(con_, MendText);
        writeAt(con_, NotOnRosterReturnText);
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

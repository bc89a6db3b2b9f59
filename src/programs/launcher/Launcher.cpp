/*
 * Shows two splash screens, each ended by a key press, over a tune that feeds itself: when the
 * sound queue runs low, a handler adds the next phrase. The tune is started before the first
 * screen is drawn, and after the second one control passes to TLX01. The Launcher object holds the
 * tune's position, and the handlers reach it through `this`, so it must stay alive and in place
 * while they can fire.
 */
#include "programs/launcher/Launcher.h"

#include <string>

#include "common/ScreenFrame.h"
#include "common/ScreenText.h"
#include "programs/launcher/SplashScreens.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Sound.h"

namespace il {

namespace {

using namespace splash;

std::string bulleted(std::string_view text) {
    return std::string(1, char(Bullet)).append(text);
}

struct Launcher {
    Services& sv;
    // Counts from 1, so the phrase index is one less.
    int tuneStep = 1;

    void refillTune() {
        // After phrase 14 nothing more is queued and the tune runs out; it does not start over.
        if (tuneStep >= 1 && tuneStep <= static_cast<int>(RefillPhrases.size())) {
            sv.sound.play(RefillPhrases[static_cast<std::size_t>(tuneStep - 1)]);
        }
        ++tuneStep;
    }

    void startTune() {
        tuneStep = 1;
        // F1 stops the refilling: no further phrase is added once the handler is disabled.
        sv.keyboard.trapF1([this] { sv.sound.disableLowQueue(); });
        // The handler is set and enabled before the first phrase is queued, so that it is ready
        // when the queue drains.
        sv.sound.onLowQueue(RefillThreshold, [this] { refillTune(); });
        sv.sound.enableLowQueue();
        // Switches the play language to background music, so that drawing and key waits go on
        // while the tune sounds.
        sv.sound.play("MB");
        sv.sound.play(OpeningPhrase);
    }

    void firstScreen() {
        Console& con = sv.console;
        drawScreenFrame(con, Colours.firstFrame);
        con.setColour(Colours.title.foreground, Colours.title.background, TitleBorder);
        writeAt(con, Title);
        con.setCursor(false);
        con.setColour(Colours.help);
        writeAt(con, MusicLine);
        writeAt(con, ContinueLine);
        con.setCursor(false);
        sv.keyboard.waitKey();
    }

    void secondScreen() {
        Console& con = sv.console;
        con.setColour(Colours.screen);
        con.clear();
        con.setColour(Colours.band);
        // The band fills whole rows, edge to edge, so it has to come before the frame, which is
        // drawn over its ends.
        for (int row = BandTop; row <= BandBottom; ++row) {
            con.moveTo(row, 1);
            con.writeRepeated(' ', Console::Columns);
        }
        drawScreenFrame(con, Colours.secondFrame);
        con.setCursor(false);
        // Drawn over the band; the split bands follow, because they cut across the emblem on rows
        // 9 and 16.
        for (const EmblemRun& run : emblem()) {
            con.setColour(run.foreground, Colours.emblemBack);
            con.moveTo(run.row, run.column);
            con.writeRepeated(run.ch, run.length);
        }
        con.setColour(Colours.splitBand);
        for (int row : SplitRows) {
            con.moveTo(row, SplitColumn);
            con.writeRepeated(' ', SplitWidth);
        }
        con.setColour(Colours.panel);
        con.moveTo(PanelLineRows[0], PanelLineColumn);
        con.writeRepeated(DoubleLine, PanelLineWidth);
        writeAt(con, TeamBaseItem.row, TeamBaseItem.column,
                bulleted(TeamBaseItem.text) + bulleted(GameDateItem));
        writeAt(con, ResultsItem.row, ResultsItem.column, bulleted(ResultsItem.text));
        con.setColour(Colours.blinkingName);
        // Written without a move, so it relies on the cursor standing right behind the item before
        // it.
        con.write(BlinkingName);
        con.setColour(Colours.panel);
        con.moveTo(ReportsItem.row, ReportsItem.column);
        con.setCursor(false);
        con.write(bulleted(ReportsItem.text));
        con.moveTo(PanelLineRows[1], PanelLineColumn);
        con.writeRepeated(DoubleLine, PanelLineWidth);
        sv.keyboard.waitKey();
    }
};

} // namespace

void runLauncher(ProgramContext& ctx) {
    Services& sv = ctx.sv;
    Console& con = sv.console;
    con.keyLegendOff();
    con.setColour(Colours.screen);
    con.clear();
    con.setColour(Colours.opening);

    Launcher launcher{sv};
    launcher.startTune();
    // Clears a second time, now in the opening colours.
    con.clear();

    launcher.firstScreen();
    launcher.secondScreen();
    handOver("TLX01");
}

} // namespace il

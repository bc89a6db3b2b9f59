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
    int tuneStep = 1;

    void refillTune() {
        if (tuneStep >= 1 && tuneStep <= static_cast<int>(RefillPhrases.size())) {
            sv.sound.play(RefillPhrases[static_cast<std::size_t>(tuneStep - 1)]);
        }
        ++tuneStep;
    }

    void startTune() {
        tuneStep = 1;
        sv.keyboard.trapF1([this] { sv.sound.disableLowQueue(); });
        sv.sound.onLowQueue(RefillThreshold, [this] { refillTune(); });
        sv.sound.enableLowQueue();
        sv.sound.play("MB");
        sv.sound.play(OpeningPhrase);
    }

    void firstScreen() {
        Console& con = sv.console;
        drawScreenFrame(con, Colour::LightRed, Colour::Blue);
        con.setColour(Colour::LightRed, Colour::Black, Colour::Black);
        writeAt(con, Title);
        con.setCursor(false);
        con.setColour(Colour::BrightWhite, Colour::Black);
        writeAt(con, MusicLine);
        writeAt(con, ContinueLine);
        con.setCursor(false);
        sv.keyboard.waitKey();
    }

    void secondScreen() {
        Console& con = sv.console;
        con.setColour(Colour::BrightWhite, Colour::Black);
        con.clear();
        con.setColour(Colour::Black, Colour::White);
        for (int row = BandTop; row <= BandBottom; ++row) {
            con.moveTo(row, 1);
            con.writeRepeated(' ', Console::Columns);
        }
        drawScreenFrame(con, Colour::BrightWhite, Colour::Blue);
        con.setCursor(false);
        for (const EmblemRun& run : emblem()) {
            con.setColour(run.foreground, Colour::Black);
            con.moveTo(run.row, run.column);
            con.writeRepeated(run.ch, run.length);
        }
        con.setColour(Colour::BrightWhite, Colour::White);
        for (int row : SplitRows) {
            con.moveTo(row, SplitColumn);
            con.writeRepeated(' ', SplitWidth);
        }
        con.setColour(Colour::Black, Colour::White);
        con.moveTo(PanelLineRows[0], PanelLineColumn);
        con.writeRepeated(DoubleLine, PanelLineWidth);
        writeAt(con, TeamBaseItem.row, TeamBaseItem.column,
                bulleted(TeamBaseItem.text) + bulleted(GameDateItem));
        writeAt(con, ResultsItem.row, ResultsItem.column, bulleted(ResultsItem.text));
        con.setColour(blinking(Colour::Black), Colour::White);
        con.write(BlinkingName);
        con.setColour(Colour::Black, Colour::White);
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
    con.setColour(Colour::BrightWhite, Colour::Black);
    con.clear();
    con.setColour(Colour::LightRed, Colour::Black);

    Launcher launcher{sv};
    launcher.startTune();
    con.clear();

    launcher.firstScreen();
    launcher.secondScreen();
    handOver("TLX01");
}

} // namespace il

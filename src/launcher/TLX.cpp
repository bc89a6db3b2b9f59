/*
 * Shows the two opening screens while a tune plays, then hands over to the next program. The tune
 * feeds itself: a handler called when the sound queue runs low adds one phrase at a time, so the
 * screens need do no more than draw and wait for a key.
 */
#include "launcher/TLX.h"

#include <string>

#include "common/IBORDER.h"
#include "launcher/SplashScreens.h"
#include "services/Console.h"
#include "services/Keyboard.h"
#include "services/Sound.h"

namespace il {

namespace {

// The launcher's colour numbers.
constexpr int Black = 0;
constexpr int Blue = 1;
constexpr int White = 7;
constexpr int LightRed = 12;
constexpr int BrightWhite = 15;
constexpr int BlinkingBlack = 16;

constexpr unsigned char Bullet = 249;
constexpr unsigned char DoubleLine = 205;

struct Launcher {
    Services& sv;
    int tuneStep = 1;

    void refillTune() {
        // After the last phrase the step goes on counting but nothing more is queued, so the tune
        // ends by itself.
        if (tuneStep >= 1 && tuneStep <= static_cast<int>(splash::RefillPhrases.size())) {
            // The phrases must be played in order, as an octave set in one holds for the next: the
            // sixth ends in o3, and the seventh starts there before going back to o2.
            sv.sound.play(splash::RefillPhrases[static_cast<std::size_t>(tuneStep - 1)]);
        }
        ++tuneStep;
    }

    void startTune() {
        tuneStep = 1;
        // F1 switches off the refilling, not the screens.
        sv.keyboard.trapF1([this] { sv.sound.disableLowQueue(); });
        // The handler is in place and enabled before the first notes are queued, so the first low
        // queue is not missed.
        sv.sound.onLowQueue(splash::RefillThreshold, [this] { refillTune(); });
        sv.sound.enableLowQueue();
        // Music in the background, so that playing does not hold up the screens.
        sv.sound.play("MB");
        sv.sound.play(splash::OpeningPhrase);
    }

    void firstScreen() {
        Console& con = sv.console;
        IBORDER(con, LightRed, Blue);
        con.setColour(LightRed, Black, Black);
        con.moveTo(8, 34);
        con.write("INNINGLEDGER");
        con.setCursor(false);
        con.setColour(BrightWhite, Black);
        con.moveTo(20, 24);
        con.write("Press <F1> to Turn OFF Music");
        con.moveTo(24, 10);
        con.write("Press any key to continue");
        con.setCursor(false);
        sv.keyboard.waitKey();
    }

    void secondScreen() {
        Console& con = sv.console;
        con.setColour(BrightWhite, Black);
        con.clear();
        con.setColour(Black, White);
        for (int row = 8; row <= 17; ++row) {
            con.moveTo(row, 1);
            con.writeRepeated(' ', 80);
        }
        IBORDER(con, BrightWhite, Blue);
        con.setCursor(false);
        // Drawn after the white band of rows 8 to 17, which would otherwise wipe out its middle.
        for (const splash::EmblemRun& run : splash::emblem()) {
            con.setColour(run.foreground, Black);
            con.moveTo(run.row, run.column);
            con.writeRepeated(run.ch, run.length);
        }
        con.setColour(BrightWhite, White);
        // These bars cover columns 4 to 38 of the emblem's rows 9 and 16, so they must follow it.
        for (int row : {9, 16}) {
            con.moveTo(row, 4);
            con.writeRepeated(' ', 35);
        }
        con.setColour(Black, White);
        con.moveTo(10, 45);
        con.writeRepeated(DoubleLine, 32);
        con.moveTo(11, 46);
        // Starting from a string makes each `+` join text; a character added to a literal would
        // move the pointer instead.
        con.write(std::string(1, char(Bullet)) + " Team Data Base  " + char(Bullet) + " Game Date");
        con.moveTo(13, 42);
        con.write(std::string(1, char(Bullet)) + " Year-to-date Results");
        con.setColour(BlinkingBlack, White);
        // Goes on where the last text ended; just this word is written in the blinking colour.
        con.write("  INNINGLEDGER");
        con.setColour(Black, White);
        con.moveTo(15, 52);
        con.setCursor(false);
        con.write(std::string(1, char(Bullet)) + " Printed Reports");
        con.moveTo(16, 45);
        con.writeRepeated(DoubleLine, 32);
        sv.keyboard.waitKey();
    }
};

} // namespace

void runTLX(ProgramContext& ctx) {
    Services& sv = ctx.sv;
    Console& con = sv.console;
    con.keyLegendOff();
    con.setColour(BrightWhite, Black);
    con.clear();
    con.setColour(LightRed, Black);

    Launcher launcher{sv};
    launcher.startTune();
    con.clear();

    launcher.firstScreen();
    launcher.secondScreen();
    handOver("TLX01");
}

} // namespace il

#include "programs/teambase/TeamBase.h"

#include <string>

#include "common/ErrorNotice.h"
#include "common/MenuBox.h"
#include "programs/teambase/NoticeScreen.h"
#include "programs/teambase/PlayerMenu.h"
#include "programs/teambase/TeamFileSetup.h"
#include "programs/teambase/TeamMenu.h"
#include "services/Console.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/Keyboard.h"
#include "services/Printer.h"

namespace il {

namespace {

using namespace noticescreen;

constexpr std::string_view MainMenu = "TLX01";

void waitFor(TeamBase& tb, Key wanted) {
    while (tb.sv.keyboard.waitKey() != wanted) {
    }
}

// Everything closed; back to the main menu. A report that is still open was cut short (by
// an error or F1): it makes nothing.
[[noreturn]] void leaveTeamBase(TeamBase& tb) {
    tb.sv.keyboard.untrapF1();
    tb.sv.printer.abandon();
    handOver(std::string(MainMenu));
}

// F1 while a report prints, or at any time after the printer-ready dialog armed it.
[[noreturn]] void printingInterrupted(TeamBase& tb) {
    tb.sv.keyboard.untrapF1();
    // At once, even with a printer that takes nothing. Without an open printer this fails,
    // and the error handler takes over.
    std::string codes;
    for (std::string_view code : StopPrinterCodes) {
        codes += code;
    }
    tb.sv.printer.stop(codes);
    drawPrintingInterrupted(tb.sv.console,
                            {tb.colours.ink(Role::Fore), tb.colours.colour(Role::Back)});
    waitFor(tb, keys::Space);
    leaveTeamBase(tb);
}

[[noreturn]] void runTimeError(TeamBase& tb, const RuntimeError& error) {
    tb.sv.keyboard.untrapF1();
    tb.sv.printer.abandon();
    writeToErrorLog(error);
    Console& con = tb.sv.console;
    drawErrorNotice(con, error.number(),
                    {tb.colours.ink(Role::Fore), tb.colours.colour(Role::Back)});
    if (tb.ErrorContext == errorcontext::Formatting) {
        // The new name goes out of the list again; the half-formatted file stays.
        tb.roster.markForRemoval();
        try {
            removeTeamIfMarked(tb);
        } catch (const RuntimeError&) {
            // The error on the screen is the one that matters; the list stays as it was.
        }
    }
    waitFor(tb, keys::Esc);
    leaveTeamBase(tb);
}

// The colour scheme, unless NO_COLOR is set (to anything but the empty text): the user has
// asked programs not to colour what they show, and the monochrome scheme is the nearest.
std::int16_t schemeAtStart(const Environment& env) {
    return env.get("NO_COLOR").empty() ? 0 : 1;
}

} // namespace

void TeamBase::use(Role fg, Role bg) const {
    colours.use(sv.console, fg, bg);
}

void TeamBase::stopPrinting() {
    printingInterrupted(*this);
}

void TeamBase::armStopPrinting() {
    sv.keyboard.trapF1([this] { stopPrinting(); });
}

void runTeamBase(ProgramContext& ctx) {
    TeamBase tb(ctx.sv);
    tb.Monochrome = schemeAtStart(ctx.sv.env);
    tb.applyColourScheme();
    try {
        tb.TeamMenuMode = teammenu::NewTeam;
        while (tb.TeamMenuMode != teammenu::Leave) {
            showTeamMenu(tb);
            if (tb.TeamMenuMode != teammenu::Leave) {
                runPlayerMenu(tb);
                removeTeamIfMarked(tb);
            }
        }
    } catch (const RuntimeError& e) {
        runTimeError(tb, e);
    }
    leaveTeamBase(tb);
}

} // namespace il

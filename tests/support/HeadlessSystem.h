#pragma once

#include "app/Dispatcher.h"
#include "data/GameState.h"
#include "services/Clock.h"
#include "services/Console.h"
#include "services/Environment.h"
#include "services/Events.h"
#include "services/FileStore.h"
#include "services/Files.h"
#include "services/Keyboard.h"
#include "services/Printer.h"
#include "services/Services.h"
#include "services/Sound.h"
#include "services/ToneSink.h"
#include "support/FakeClock.h"
#include "support/FakeEnvironment.h"
#include "support/MemoryPrinterSink.h"
#include "support/WatchedDisplay.h"

namespace il::test {

// The services of the whole system wired as the executable wires the real ones, on headless
// parts: a fake clock that the events keep time by, a fake environment, files in memory with
// the "data" folder, a memory printer, and the dispatcher with its game state. A rig built on
// it picks the key source (`Keys`), the tone sink (`Tones`) and the display.
template <class Keys, class Tones> class HeadlessSystem {
  public:
    HeadlessSystem(const HeadlessSystem&) = delete;
    HeadlessSystem& operator=(const HeadlessSystem&) = delete;

    FakeClock clock;
    FakeEnvironment env;
    MemoryFileStore store;
    Events events;
    // The display unless the rig names another; a test may watch the frames it is given.
    WatchedDisplay headlessDisplay;
    Console console;
    Keys keys;
    Tones tones;
    MemoryPrinterSink printed;
    Keyboard keyboard{keys, console, events};
    Sound sound{clock, events, tones};
    Files files{store, env, "data"};
    Printer printer{printed, events, clock};
    Services sv{console, keyboard, sound, files, printer, clock, env, events};
    Dispatcher dispatcher{sv};
    GameState& game = dispatcher.game();

  protected:
    // The screen is shown on `display`, or on the headless one when it is null. The key
    // source is what `makeKeys(*this)` returns: it may keep the clock and the console, which
    // are made before it.
    template <class MakeKeys>
    HeadlessSystem(Display* display, MakeKeys makeKeys)
        : console(display ? *display : headlessDisplay, events), keys(makeKeys(*this)) {
        store.addFolder("data");
        events.useClock(clock);
    }
    ~HeadlessSystem() = default;
};

} // namespace il::test

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace il {

class Environment;

// Where tones sound. The sound service schedules every tone on one time line (a single
// voice, as the old speaker had) and hands each to the sink with its start time.
class ToneSink {
  public:
    virtual ~ToneSink() = default;
    // `frequency` 0 is silence. `start` is on the clock's time line, in seconds; tones come
    // in order and never overlap.
    virtual void play(double start, double frequency, double seconds) = 0;
    // Cuts off whatever is still sounding or buffered, from `at` on. Must not throw: it is
    // called while a program is left, also when that is by an exception; a sink keeps a
    // failure for its next play().
    virtual void stop(double at) { (void)at; }
    // Told once for each beep, before its tone is played.
    virtual void beeped() {}
    // Told when the system's first screen is up (true) and before the terminal is given back
    // (false). A sink with an output device opens it only in between, when a tone needs it:
    // opening it earlier would hold the first screen back, and a run without a tone never
    // loads the audio libraries at all.
    virtual void outputAllowed(bool allowed) { (void)allowed; }
    // Called before a tone is timed: a sink whose device is still opening waits for it here,
    // so that the tone sounds from the time it is given and a foreground wait ends when it
    // has sounded.
    virtual void awaitOutput() {}
};

class SilentToneSink final : public ToneSink {
  public:
    void play(double, double, double) override {}
};

} // namespace il

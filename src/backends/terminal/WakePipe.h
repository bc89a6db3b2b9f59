#pragma once

#include "backends/UniqueFd.h"

namespace il {

// Wakes a key read that sleeps in the terminal: a signal handler writes one byte to it
// (async-signal-safe), and the sleeping read watches it beside the terminal. Both ends are
// non-blocking, so a full pipe never stops a handler and draining never waits.
class WakePipe {
  public:
    WakePipe();
    // -1 when the pipe could not be made (then nothing wakes a read early but its time).
    int readFd() const { return read_.get(); }
    int writeFd() const { return write_.get(); }
    // Takes every byte written so far.
    void drain() const;

  private:
    UniqueFd read_;
    UniqueFd write_;
};

} // namespace il

#pragma once

#include <csignal>

namespace il {

// While it lives, a write to a pipe whose reader has gone fails with EPIPE instead of ending
// the process with SIGPIPE. It blocks the signal for the calling thread only and takes back
// a SIGPIPE raised meanwhile before unblocking it.
class QuietBrokenPipe {
  public:
    QuietBrokenPipe();
    ~QuietBrokenPipe();
    QuietBrokenPipe(const QuietBrokenPipe&) = delete;
    QuietBrokenPipe& operator=(const QuietBrokenPipe&) = delete;

  private:
    sigset_t previous_{};
    bool wasBlocked_ = false;
};

} // namespace il

#pragma once

#include <string>

#include "backends/UniqueFd.h"

namespace il {

class Environment;

// Where stderr goes while the screen is up:
// ${XDG_STATE_HOME:-$HOME/.local/state}/inningledger/stderr.log. Empty when neither a state
// folder nor a home folder is set (a relative XDG_STATE_HOME does not count).
std::string stderrLogPath(const Environment& env);

// Sends stderr (fd 2) to the log file for its lifetime, so that no library writes to the
// terminal behind the screen's back. The log's folder is created as needed; if the log
// cannot be opened, stderr goes to /dev/null.
class StderrLog {
  public:
    explicit StderrLog(const std::string& path);
    ~StderrLog();
    StderrLog(const StderrLog&) = delete;
    StderrLog& operator=(const StderrLog&) = delete;

    // stderr as it was before (a descriptor kept open until restore), or -1.
    int savedDescriptor() const { return saved_.get(); }
    // Puts stderr back (idempotent).
    void restore();

  private:
    UniqueFd saved_;
    bool redirected_ = false;
};

} // namespace il

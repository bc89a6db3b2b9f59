#pragma once

#include <optional>
#include <string>
#include <utility>

namespace il {

class Console;
class Environment;

// A diagnostic copy of the screen model in a file, written each time the terminal display
// changed, so that a test can compare it with what the terminal shows. The file holds 25
// lines of the screen's text in UTF-8 (the glyphs the terminal is given), then 25 lines of
// its colours: three characters a cell, the foreground and background as hex digits (PC
// colours 0-f) and 'b' for a blinking cell, '-' for a steady one. Each dump goes to FILE.tmp
// first and is then renamed to FILE, so a reader never sees half of one.
class ScreenDump {
  public:
    explicit ScreenDump(std::string path) : path_(std::move(path)) {}

    // The dump that INNINGLEDGER_SCREEN_DUMP names; none when it is unset.
    static std::optional<ScreenDump> fromEnvironment(const Environment& env);

    // The dump's contents for `screen`.
    static std::string format(const Console& screen);

    // Rewrites the file; a failure is reported once on stderr (the log while the screen is
    // up) and otherwise ignored, as the dump is only a diagnostic.
    void write(const Console& screen);

  private:
    std::string path_;
    bool failureReported_ = false;
};

} // namespace il

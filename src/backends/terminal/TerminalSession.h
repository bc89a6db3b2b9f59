#pragma once

#include <functional>
#include <memory>

namespace il {

class Display;
class Environment;
class KeySource;

// The real terminal for the length of a run: ncursesw set up, the screen model shown on it,
// keys decoded from it, stderr sent to a log file while the screen is up, and the terminal
// restored on every way out (normal end, an error, Ctrl+C, SIGTERM, SIGHUP). The terminal
// type (TERM) and the settings come from `env`; a terminal that cannot move its cursor is
// refused, as an unknown one is, with RuntimeError 68.
class TerminalSession {
  public:
    explicit TerminalSession(const Environment& env);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    Display& display();
    KeySource& keys();
    // The pipe the signal handlers write a byte to (a signal, a resize), for a wait elsewhere
    // that must wake as a key read does; -1 when there is none.
    int wakeDescriptor() const;

    // `action` runs once, just after the first screen has gone out to the terminal: for work
    // that must not hold the first screen back.
    void afterFirstFrame(std::function<void()> action);

    // Gives the terminal back (idempotent); called before any message is printed.
    void restore();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace il

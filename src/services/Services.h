#pragma once

#include <string>

namespace il {

class Console;
class Keyboard;
class Sound;
class Files;
class Printer;
class Clock;
class Environment;
class Events;
struct GameState;

// The services a program stands on. Programs see nothing below these interfaces.
struct Services {
    Console& console;
    Keyboard& keyboard;
    Sound& sound;
    Files& files;
    Printer& printer;
    Clock& clock;
    const Environment& env;
    Events& events;
};

// What a program is started with: the services and the game state (an empty block for the
// programs that do not declare it).
struct ProgramContext {
    Services& sv;
    GameState& game;
};

// Waits `seconds` with the screen shown (the old programs' counted pauses).
void pause(Services& sv, double seconds);

// Ends the running program from any depth and starts the named one.
[[noreturn]] void handOver(const std::string& program);

// Ends the system (the main menu's "Return to System").
[[noreturn]] void endSystem();

} // namespace il

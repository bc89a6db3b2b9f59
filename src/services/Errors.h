#pragma once

#include <stdexcept>
#include <string>

namespace il {

// Run-time error numbers of the old run-time; programs show them in their error boxes.
namespace err {
inline constexpr int IllegalFunctionCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int UnmatchedChoice = 39;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIo = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int BadRecordNumber = 63;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
} // namespace err

// A failing operation: carries the classic error number to the program's error handler.
class RuntimeError : public std::runtime_error {
  public:
    RuntimeError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int number() const { return number_; }

  private:
    int number_;
};

// A multi-way choice that matched none of its cases: error 39, as the old run-time raised it.
[[noreturn]] inline void noMatchingCase(const std::string& where) {
    throw RuntimeError(err::UnmatchedChoice, "no case matched in " + where);
}

// Maps a host errno to the nearest classic error number.
int errorNumberFromErrno(int e);

// Thrown by handOver(): unwinds the running program; the dispatcher starts `program`.
class HandOver {
  public:
    explicit HandOver(std::string program) : program_(std::move(program)) {}
    const std::string& program() const { return program_; }

  private:
    std::string program_;
};

// Thrown when a program ends the system (the main menu's "Return to System").
class SystemEnd {};

// Thrown when the user interrupts (Ctrl+C, SIGTERM, SIGHUP): everything unwinds cleanly.
class Interrupted {
  public:
    explicit Interrupted(int signal) : signal_(signal) {}
    int signal() const { return signal_; }

  private:
    int signal_;
};

} // namespace il

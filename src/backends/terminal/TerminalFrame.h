#pragma once

#include <string>
#include <string_view>

namespace il {

// The bytes of one frame for the terminal, gathered and then written with one write(2): the
// terminal shows a frame whole, and each key costs one system call, not one per line drawn.
// Terminal capabilities go through the terminal library's tputs (which knows their padding)
// into the frame instead of onto the terminal.
class TerminalFrame {
  public:
    explicit TerminalFrame(int fd) : fd_(fd) {}

    void add(std::string_view bytes) { bytes_.append(bytes); }
    void addGlyph(char32_t glyph);
    // A capability string (as tigetstr or tiparm give it); nothing for a missing one.
    void addCapability(const char* capability);

    bool empty() const { return bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }
    const std::string& bytes() const { return bytes_; }

    // Writes the frame and starts the next one. A terminal that has gone (EIO) or does not take
    // the bytes within a couple of seconds loses the frame; the program goes on.
    void send();

  private:
    int fd_;
    std::string bytes_;
};

// A terminal capability by its terminfo name; nullptr when the terminal lacks it.
const char* capabilityNamed(const char* name);

} // namespace il

#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace il {

// The widest line of any help: one column short of the 80 of the terminal the system is made
// for, so that no terminal wraps a full line at its margin.
inline constexpr std::size_t HelpWidth = 79;

// The --help text of the binary and of each command, in the usual form: the usage line
// first, then the command's description, its arguments and options as the parser holds
// them (so the list cannot drift from what is accepted), and its footer (the exit statuses).
// The overall help lists the commands with their one-line summaries. Each line of a
// description, a footer or an option's text is a paragraph, broken at blanks into lines of
// at most HelpWidth columns.
class HelpLayout : public CLI::Formatter {
  public:
    HelpLayout();
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;

  private:
    std::string commandHelp(const CLI::App& command, const std::string& name) const;
    std::string overallHelp(const CLI::App& root) const;
    std::string optionLines(const CLI::App& app) const;
};

// `text` broken at blanks into lines of at most `width` columns (a character of UTF-8 is one
// column), each line of it a paragraph. The first line goes on at column `start` of a line
// begun by the caller; every later line starts with `indent` blanks and then the blanks that
// began its paragraph. A word too long for a line is left whole on a line of its own.
std::string wrappedText(std::string_view text, std::size_t width, std::size_t indent,
                        std::size_t start);

} // namespace il

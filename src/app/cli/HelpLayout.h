#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace il {

// The --help text of the binary and of each command, in the usual form: the usage line
// first, then the command's description, its arguments and options as the parser holds
// them (so the list cannot drift from what is accepted), and its footer (the exit statuses).
// The overall help lists the commands with their one-line summaries.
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

} // namespace il

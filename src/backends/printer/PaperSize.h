#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace il {

class Environment;

// A sheet of paper, in points (72 an inch).
struct Paper {
    std::string name; // as the settings spell it: "letter", "a4"
    double width = 0;
    double height = 0;
};

// US Letter, the paper when nothing says otherwise.
Paper letterPaper();

// The paper of that name, in any case: letter, legal, executive, tabloid, a3, a4, a5, b5;
// nothing for another name.
std::optional<Paper> paperNamed(std::string_view name);

// The paper the system is set up for, found where libpaper finds it: the PAPERSIZE setting,
// else the first name in the file PAPERCONF names, else in the user's papersize file
// ($XDG_CONFIG_HOME/papersize, ~/.config/papersize), else in `systemFile`; a name not known
// here is passed over. Letter when none names a paper.
Paper systemPaper(const Environment& env, const std::string& systemFile = "/etc/papersize");

} // namespace il

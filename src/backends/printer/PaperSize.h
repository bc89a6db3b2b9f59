#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace il {

// A sheet of paper, in points (72 an inch).
struct Paper {
    std::string name; // as libpaper spells it: "letter", "a4", "11x17"
    double width = 0;
    double height = 0;
};

// US Letter, the paper when nothing says otherwise.
Paper letterPaper();

// The paper of that name, in any case, from libpaper's sizes: those papersize(5) lists
// (letter, legal, executive, halfletter, tabloid, ledger, 11x17, a0 ... a10, b0 ... b10 and
// more); nothing for another name.
std::optional<Paper> paperNamed(std::string_view name);

// The paper the system is set up for, as libpaper finds it: the PAPERSIZE setting, else the
// first name in the file PAPERCONF names, else in /etc/papersize; libpaper's default (Letter)
// when none names one.
struct SystemPaper {
    Paper paper;
    // Empty, or why the paper is Letter although the system names another: the name is not
    // a size libpaper knows (which setting or file named it, and the name).
    std::string warning;
};
SystemPaper systemPaper();

} // namespace il

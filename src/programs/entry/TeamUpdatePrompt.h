#pragma once

#include <string_view>

namespace il {
class Console;
}

namespace il::teamupdate {

// The prompt display of the team update screen: row 24 blanked inside the frame, and the
// prompt centred on it. The line score's prompt goes through it too.
inline constexpr int PromptRow = 24;
void showPrompt(Console& con, std::string_view prompt);
// The column showPrompt starts a prompt at.
int promptColumn(std::string_view prompt);

} // namespace il::teamupdate

/*
 * Tells the system's own program names from outside ones and replaces this process with an outside
 * program found on PATH. startOutsideProgram returns only when the start fails, and then with 1
 * after a message, because a successful execv does not come back.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/cli/Commands.h"
#include "services/Ascii.h"
#include "services/Environment.h"
#include "services/ExecutableSearch.h"

namespace il {

bool isSystemProgramName(const std::string& name) {
    std::string n = toUpperAscii(name);
    if (n == "TLX") {
        return true;
    }
    // TLX01 to TLX07 pass in any case; TLX08 and TLX010 do not.
    return n.size() == 5 && n.rfind("TLX0", 0) == 0 && n[4] >= '1' && n[4] <= '7';
}

int startOutsideProgram(const std::string& program, const Environment& env) {
    if (isSystemProgramName(program)) {
        std::fprintf(stderr, "inningledger: program %s is not part of this build yet\n",
                     program.c_str());
        return 1;
    }
    std::string exe = findExecutable(program, env.get("PATH"));
    if (exe.empty()) {
        std::fprintf(stderr,
                     "inningledger: %s is not available (no program of that name on PATH)\n",
                     program.c_str());
        return 1;
    }
    // execv discards the stdio buffers with the rest of the process, so text still waiting in them
    // would be lost.
    std::fflush(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    execv(exe.c_str(), argv);
    std::fprintf(stderr, "inningledger: could not start %s: %s\n", program.c_str(),
                 std::strerror(errno));
    return 1;
}

} // namespace il

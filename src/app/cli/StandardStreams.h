#pragma once

#include <string>

namespace il {

// Ends a command's run: flushes the standard output and returns `status`, or 1 after an
// "inningledger: COMMAND: cannot write the standard output: REASON" message when the output
// could not be written (a full disk, a closed pipe's reader gone, /dev/full); a failed write
// to stderr also makes a status of 0 into 1, without a message, since there is nowhere to
// put one. `command` may be empty, for the binary's own --help and --version.
int finishStandardStreams(const std::string& command, int status);

} // namespace il

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace il {
class Files;
} // namespace il

namespace il::domain {

// One problem found in a league's files: where it is and what is wrong. Record 0 means the
// file as a whole; an empty field means the record as a whole.
struct FileProblem {
    std::string file;
    int record = 0;
    std::string field;
    std::string what;
    friend bool operator==(const FileProblem&, const FileProblem&) = default;
};

// Reads a team file's bytes and lists everything wrong with it, without stopping at the
// first problem: a roster without its end marker, blocks below record 82, overlapping or past
// the end of the file, numeric fields that do not read as numbers, more hits than at bats,
// innings with an outs digit above 2, and stored averages that disagree with their counts.
std::vector<FileProblem> checkTeamFile(std::string_view fileName, std::string_view bytes);

// The league team list in the data folder of `files`, every team file it names (each looked
// for in the same folder), and the team files in that folder that it does not name. Nothing is
// written.
std::vector<FileProblem> checkLeague(Files& files);

} // namespace il::domain

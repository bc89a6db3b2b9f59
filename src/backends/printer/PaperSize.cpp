/*
 * Works out a paper's name and its size in points from a fixed table. systemPaper gathers
 * candidate names from the environment and from files, then takes the first that paperNamed knows.
 * A missing file or unset variable yields an empty name, which matches no entry, so the search
 * moves on.
 */
#include "backends/printer/PaperSize.h"

#include <array>
#include <fstream>
#include <sstream>

#include "services/Environment.h"

namespace il {

namespace {

constexpr double PointsPerInch = 72;
// An inch is 25.4 mm, so a4's 210 by 297 mm comes to about 595.28 by 841.89 points.
constexpr double PointsPerMm = 72 / 25.4;

struct KnownPaper {
    // Must be lower case, because paperNamed lowers only the name it is given.
    std::string_view name;
    double width;
    double height;
};

constexpr std::array<KnownPaper, 8> KnownPapers{{
    {"letter", 8.5 * PointsPerInch, 11 * PointsPerInch},
    {"legal", 8.5 * PointsPerInch, 14 * PointsPerInch},
    {"executive", 7.25 * PointsPerInch, 10.5 * PointsPerInch},
    {"tabloid", 11 * PointsPerInch, 17 * PointsPerInch},
    {"a3", 297 * PointsPerMm, 420 * PointsPerMm},
    {"a4", 210 * PointsPerMm, 297 * PointsPerMm},
    {"a5", 148 * PointsPerMm, 210 * PointsPerMm},
    {"b5", 176 * PointsPerMm, 250 * PointsPerMm},
}};

// The first word of the first line that is not blank or a comment, as libpaper reads its
// files; empty when the file is missing or says nothing.
std::string firstNameIn(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        // Extraction fails on a blank line, so front() is never called on an empty word.
        if (words >> word && word.front() != '#') {
            return word;
        }
    }
    return {};
}

std::string userPaperFile(const Environment& env) {
    std::string config = env.get("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of HOME.
    if (config.empty() || config.front() != '/') {
        std::string home = env.get("HOME");
        if (home.empty()) {
            return {};
        }
        config = home + "/.config";
    }
    return config + "/papersize";
}

} // namespace

Paper letterPaper() {
    // Dereferenced unchecked, so the table must keep its "letter" entry.
    return *paperNamed("letter");
}

std::optional<Paper> paperNamed(std::string_view name) {
    std::string lower;
    for (char c : name) {
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    for (const KnownPaper& p : KnownPapers) {
        if (p.name == lower) {
            return Paper{std::string(p.name), p.width, p.height};
        }
    }
    return std::nullopt;
}

Paper systemPaper(const Environment& env, const std::string& systemFile) {
    // The order is the precedence. If PAPERSIZE is "foo" and the PAPERCONF file says "A4", the
    // loop skips "foo" and returns a4.
    const std::string names[] = {env.get("PAPERSIZE"), firstNameIn(env.get("PAPERCONF")),
                                 firstNameIn(userPaperFile(env)), firstNameIn(systemFile)};
    for (const std::string& name : names) {
        if (std::optional<Paper> paper = paperNamed(name)) {
            return *paper;
        }
    }
    return letterPaper();
}

} // namespace il

/*
 * Runs programs through the dispatcher and turns what they leave behind into values a test can
 * compare. runChain repeats run, feeding each hand-over into the next start, on the same game
 * state throughout. The tones and printed lines are worked out from the recording sinks on each
 * call and cover everything since the harness was made.
 */
#include "support/Harness.h"

#include <cmath>

#include "app/ProgramTable.h"

namespace il::test {

Harness::Harness()
    : HeadlessSystem(nullptr, [](auto& system) { return ScriptedKeySource(system.clock); }) {}

Harness::Run Harness::run(const std::string& program) {
    try {
        std::string next = dispatcher.runOne(program);
        // An empty name from the dispatcher means the system ended. Only KeysExhausted is caught,
        // so any other exception reaches the test.
        if (next.empty()) {
            return {Run::End::SystemEnded, {}};
        }
        return {Run::End::HandOver, next};
    } catch (const KeysExhausted&) {
        return {Run::End::KeysExhausted, {}};
    }
}

std::vector<std::pair<double, double>> Harness::tonesInTicks() const {
    std::vector<std::pair<double, double>> out;
    for (const auto& t : tones.tones) {
        // Entries without a positive frequency make no sound and are left out.
        if (t.frequency <= 0) {
            continue;
        }
        out.emplace_back(t.frequency, std::round(t.seconds * Sound::TicksPerSecond * 100) / 100);
    }
    return out;
}

Harness::Chain Harness::runChain(const std::string& first, const std::string& until) {
    Chain chain;
    std::string next = first;
    for (;;) {
        chain.programs.push_back(next);
        chain.last = run(next);
        // `until` left empty never matches, because a hand-over always carries a name.
        if (chain.last.end != Run::End::HandOver || chain.last.handedTo == until ||
            !findProgram(chain.last.handedTo)) {
            return chain;
        }
        next = chain.last.handedTo;
    }
}

std::vector<std::string> Harness::printedLines() const {
    std::vector<std::string> lines;
    std::string line;
    for (char c : printed.bytes) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    // Text after the last line feed is kept as a line of its own, with any carriage return still
    // in it.
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace il::test

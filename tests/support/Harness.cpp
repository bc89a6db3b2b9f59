#include "support/Harness.h"

#include <cmath>

namespace il::test {

Harness::Harness() {
    store.addFolder("data");
}

Harness::Run Harness::run(const std::string& program) {
    try {
        std::string next = dispatcher.runOne(program);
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
        if (t.frequency <= 0) {
            continue;
        }
        out.emplace_back(t.frequency, std::round(t.seconds * Sound::TicksPerSecond * 100) / 100);
    }
    return out;
}

int Harness::beeps() const {
    int n = 0;
    for (const auto& t : tones.tones) {
        if (t.frequency == 800 && std::abs(t.seconds - 0.25) < 1e-9) {
            ++n;
        }
    }
    return n;
}

} // namespace il::test

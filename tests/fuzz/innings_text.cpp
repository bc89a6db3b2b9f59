// Fuzzes the innings text: any text reads as innings or as an overflow, never as undefined
// arithmetic; and every innings count the team file can hold (0 to 999 innings and 0 to 2
// outs) is written in at most the 5 characters of its field and reads back as the same count.
//
// The input's first three bytes pick the innings to write; all of it is read as innings text.

#include <string>

#include "FuzzCheck.h"
#include "data/Innings.h"
#include "services/Errors.h"

namespace {

using namespace il;

constexpr int MostInningsInField = 999;
constexpr std::size_t InningsFieldWidth = 5;

void checkReading(std::string_view text) {
    try {
        (void)readInnings(text);
    } catch (const RuntimeError& e) {
        FUZZ_CHECK(e.number() == err::Overflow);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkReading(fuzz::bytesOf(data, size));
    if (size < 3) {
        return 0;
    }
    const Innings innings{(data[0] << 8 | data[1]) % (MostInningsInField + 1), data[2] % 3};
    const std::string text = inningsText(innings);
    FUZZ_CHECK(!text.empty() && text.size() <= InningsFieldWidth);
    FUZZ_CHECK(readInnings(text) == innings);
    // Right-aligned in its field, as the season update stores it, it still reads the same.
    FUZZ_CHECK(readInnings(std::string(InningsFieldWidth - text.size(), ' ') + text) == innings);
    return 0;
}

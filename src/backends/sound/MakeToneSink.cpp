/*
 * Picks the tone sink from one environment setting, and throws on a value it does not know instead
 * of falling back to silence.
 */
#include "backends/sound/MakeToneSink.h"

#include <cctype>

#include "backends/sound/PortAudioToneSink.h"
#include "backends/sound/WavToneSink.h"
#include "services/Environment.h"
#include "services/Errors.h"
#include "services/ToneSink.h"

namespace il {

namespace {

constexpr int IllegalFunctionCall = 5;
constexpr std::string_view WavPrefix = "wav:";

std::string lower(std::string s) {
    for (char& c : s) {
        // tolower is undefined for negative values other than EOF, hence the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

} // namespace

std::unique_ptr<ToneSink> makeToneSink(const Environment& env, const Clock& clock) {
    const std::string value = env.get("INNINGLEDGER_SOUND");
    const std::string setting = lower(value);
    if (setting.empty()) {
        return std::make_unique<PortAudioToneSink>(clock);
    }
    if (setting == "off") {
        return std::make_unique<SilentToneSink>();
    }
    if (setting.starts_with(WavPrefix)) {
        // The prefix is matched in lower case but the path is cut from the value as given, so
        // WAV:Game.wav keeps its capital G.
        std::string path = value.substr(WavPrefix.size());
        if (path.empty()) {
            throw RuntimeError(err::BadFileName, "INNINGLEDGER_SOUND=wav: needs a file name");
        }
        return std::make_unique<WavToneSink>(path);
    }
    throw RuntimeError(IllegalFunctionCall,
                       "INNINGLEDGER_SOUND must be off, wav:FILE or unset, not '" + value + "'");
}

} // namespace il

#pragma once

#include <memory>

#include "services/ToneSink.h"

namespace il {

class Clock;
class Environment;

// The sink that INNINGLEDGER_SOUND names: "off", "wav:FILE", or unset for the audio device
// (silent when there is none; opened only once a tone needs it), whose tones are given on
// `clock`'s time line. Fails with a RuntimeError when a WAV file cannot be written.
std::unique_ptr<ToneSink> makeToneSink(const Environment& env, const Clock& clock);

} // namespace il

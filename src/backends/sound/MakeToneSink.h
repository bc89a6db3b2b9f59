#pragma once

#include <memory>

#include "services/ToneSink.h"

namespace il {

class Environment;

// The sink that INNINGLEDGER_SOUND names: "off", "wav:FILE", or unset for the audio device
// (silent when there is none). Fails with a RuntimeError when a WAV file cannot be written.
std::unique_ptr<ToneSink> makeToneSink(const Environment& env);

} // namespace il

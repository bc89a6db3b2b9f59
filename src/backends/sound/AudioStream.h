#pragma once

#include <functional>
#include <memory>

#include "backends/sound/AudioModule.h"

namespace il {

// An audio output that plays what its render function gives it, from start() until it is
// destroyed.
class AudioStream {
  public:
    virtual ~AudioStream() = default;
    // Starts playing; false when the output cannot play.
    virtual bool start() = 0;
};

// Opens an output at `sampleRate`, rendered by `render(context, ...)` on its own thread once
// started; nothing when there is no output.
using OpenAudioStream =
    std::function<std::unique_ptr<AudioStream>(int sampleRate, AudioRender render, void* context)>;

// The default audio device, through the audio module (loaded at the first call); nothing
// when the module cannot be loaded or there is no device.
std::unique_ptr<AudioStream> openDeviceStream(int sampleRate, AudioRender render, void* context);

} // namespace il

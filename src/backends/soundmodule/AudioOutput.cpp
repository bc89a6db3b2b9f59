// The audio output module: the default PortAudio output for the tone sink. Built as
// libinningledger-sound.so and loaded by the sink when a tone first needs the device.

#include <portaudio.h>

#include <cstdlib>

#include "backends/sound/AudioModule.h"

namespace {

struct Output {
    PaStream* stream = nullptr;
    il::AudioRender render = nullptr;
    void* context = nullptr;
};

int streamCallback(const void*, void* samples, unsigned long frames,
                   const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags, void* output) {
    auto* o = static_cast<Output*>(output);
    o->render(o->context, static_cast<std::int16_t*>(samples), frames);
    return paContinue;
}

} // namespace

extern "C" {

void* inningledgerOpenAudio(int sampleRate, il::AudioRender render, void* context) {
    if (Pa_Initialize() != paNoError) {
        return nullptr;
    }
    // Plain C allocation: the module needs nothing of the C++ library.
    auto* output = static_cast<Output*>(std::calloc(1, sizeof(Output)));
    if (output != nullptr) {
        output->render = render;
        output->context = context;
        if (Pa_OpenDefaultStream(&output->stream, 0, 1, paInt16, sampleRate,
                                 paFramesPerBufferUnspecified, streamCallback,
                                 output) == paNoError) {
            return output;
        }
    }
    std::free(output);
    Pa_Terminate();
    return nullptr;
}

bool inningledgerStartAudio(void* output) {
    return Pa_StartStream(static_cast<Output*>(output)->stream) == paNoError;
}

void inningledgerCloseAudio(void* output) {
    auto* o = static_cast<Output*>(output);
    Pa_AbortStream(o->stream);
    Pa_CloseStream(o->stream);
    std::free(o);
    Pa_Terminate();
}

} // extern "C"

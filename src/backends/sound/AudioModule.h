#pragma once

#include <cstdint>

namespace il {

// The audio output module libinningledger-sound.so, which holds PortAudio and the sound
// libraries under it (ALSA, JACK), so that a run loads them only when a tone is to sound.
// Its entries are C functions found by name.
inline constexpr const char* AudioModuleName = "libinningledger-sound.so";

// Fills `frames` 16-bit mono samples; called on the audio thread.
using AudioRender = void (*)(void* context, std::int16_t* out, unsigned long frames);

// Opens the default output at `sampleRate` (not yet playing); nullptr when there is none.
inline constexpr const char* AudioOpenSymbol = "inningledgerOpenAudio";
using AudioOpenEntry = void* (*)(int sampleRate, AudioRender render, void* context);
// Starts the output opened; false when it cannot play.
inline constexpr const char* AudioStartSymbol = "inningledgerStartAudio";
using AudioStartEntry = bool (*)(void* output);
// Stops and closes it.
inline constexpr const char* AudioCloseSymbol = "inningledgerCloseAudio";
using AudioCloseEntry = void (*)(void* output);

} // namespace il

// The entries as the module defines them; the sink finds them by name.
extern "C" {
void* inningledgerOpenAudio(int sampleRate, il::AudioRender render, void* context);
bool inningledgerStartAudio(void* output);
void inningledgerCloseAudio(void* output);
}

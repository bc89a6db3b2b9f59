#include "backends/sound/AudioStream.h"

#include <dlfcn.h>
#include <malloc.h>

#include <mutex>
#include <string>

#include "backends/ModuleLoader.h"

namespace il {

namespace {

struct AudioModule {
    void* handle = nullptr;
    AudioOpenEntry open = nullptr;
    AudioStartEntry start = nullptr;
    AudioCloseEntry close = nullptr;
    bool tried = false;
};

AudioModule loadAudioModule() {
    std::string why;
    AudioModule m;
    m.tried = true;
    m.handle = loadOwnModule(AudioModuleName, why);
    if (m.handle == nullptr) {
        return m; // no module: no sound, as without a device
    }
    m.open = reinterpret_cast<AudioOpenEntry>(moduleSymbol(m.handle, AudioOpenSymbol, why));
    m.start = reinterpret_cast<AudioStartEntry>(moduleSymbol(m.handle, AudioStartSymbol, why));
    m.close = reinterpret_cast<AudioCloseEntry>(moduleSymbol(m.handle, AudioCloseSymbol, why));
    if (!m.open || !m.start || !m.close) {
        m.open = nullptr;
    }
    return m;
}

class ModuleAudioStream final : public AudioStream {
  public:
    ModuleAudioStream(AudioCloseEntry close, AudioStartEntry startEntry, void* output)
        : close_(close), start_(startEntry), output_(output) {}
    ~ModuleAudioStream() override { close_(output_); }
    ModuleAudioStream(const ModuleAudioStream&) = delete;
    ModuleAudioStream& operator=(const ModuleAudioStream&) = delete;

    bool start() override { return start_(output_); }

  private:
    AudioCloseEntry close_;
    AudioStartEntry start_;
    void* output_;
};

std::mutex g_moduleLock;
AudioModule g_module;

} // namespace

std::unique_ptr<AudioStream> openDeviceStream(int sampleRate, AudioRender render, void* context) {
    std::lock_guard<std::mutex> lock(g_moduleLock);
    if (!g_module.tried) {
        g_module = loadAudioModule();
    }
    if (!g_module.open) {
        return nullptr;
    }
    if (void* output = g_module.open(sampleRate, render, context)) {
        return std::make_unique<ModuleAudioStream>(g_module.close, g_module.start, output);
    }
    // No device: the module and the sound libraries under it are no use for the rest of the
    // run, and their memory goes back. (Not under the leak checker: the libraries keep a few
    // allocations for good, which unloading them would turn into reported leaks.)
#ifndef __SANITIZE_ADDRESS__
    ::dlclose(g_module.handle);
    ::malloc_trim(0);
#endif
    g_module = AudioModule{};
    g_module.tried = true;
    return nullptr;
}

} // namespace il

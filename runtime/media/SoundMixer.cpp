#include "runtime/media/SoundMixer.h"

#include <dlfcn.h>

namespace rt::sound_mixer {

namespace {

// libasound's error handler type, declared here so that its headers are not needed.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// SDL links libasound, so the mixer brought it in; its default handler prints every failed
// lookup of a card. The handler is libasound's own process-wide setting, made afresh at every
// loading since unloading forgets it.
void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!alsa)
        return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaMessage);
    dlclose(alsa);  // the reference that the lookup took; the mixer keeps its own
}

template <class Function>
bool Resolve(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    return slot != nullptr;
}

}  // namespace

void* Load(const char* soname, Functions& f) {
    void* library = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return nullptr;
    const bool complete = Resolve(library, "SDL_InitSubSystem", f.SDL_InitSubSystem) &&
                          Resolve(library, "SDL_QuitSubSystem", f.SDL_QuitSubSystem) &&
                          Resolve(library, "SDL_Quit", f.SDL_Quit) &&
                          Resolve(library, "SDL_SetHint", f.SDL_SetHint) &&
                          Resolve(library, "SDL_SetHintWithPriority", f.SDL_SetHintWithPriority) &&
                          Resolve(library, "SDL_ResetHint", f.SDL_ResetHint) &&
                          Resolve(library, "SDL_RWFromFile", f.SDL_RWFromFile) &&
                          Resolve(library, "SDL_RWFromConstMem", f.SDL_RWFromConstMem) &&
                          Resolve(library, "Mix_Init", f.Mix_Init) &&
                          Resolve(library, "Mix_Quit", f.Mix_Quit) &&
                          Resolve(library, "Mix_OpenAudioDevice", f.Mix_OpenAudioDevice) &&
                          Resolve(library, "Mix_CloseAudio", f.Mix_CloseAudio) &&
                          Resolve(library, "Mix_LoadWAV_RW", f.Mix_LoadWAV_RW) &&
                          Resolve(library, "Mix_FreeChunk", f.Mix_FreeChunk) &&
                          Resolve(library, "Mix_AllocateChannels", f.Mix_AllocateChannels) &&
                          Resolve(library, "Mix_PlayChannel", f.Mix_PlayChannel) &&
                          Resolve(library, "Mix_HaltChannel", f.Mix_HaltChannel) &&
                          Resolve(library, "Mix_Playing", f.Mix_Playing);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    SilenceAlsa();
    return library;
}

void Unload(void* handle) {
    if (handle)
        dlclose(handle);
}

}  // namespace rt::sound_mixer

#pragma once

// What the sound output and the sound check (app/SoundCheckMain.cpp) agree on: the mixer library,
// the one format in which the device is opened, and how the check answers. Needs SDL's headers,
// which only these two take.

#include <dlfcn.h>

#include <SDL.h>

namespace rt::sound_device {

// SDL2_mixer, and SDL with it, is loaded with dlopen where it is used.
inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// Every sound is decoded into this one format, and the device is opened in it without letting
// SDL choose another: a chunk decoded while no device was open then plays at its own speed on
// whichever device comes later, and after every reopening.
inline constexpr int kFrequency = 44100;
inline constexpr Uint16 kFormat = AUDIO_S16SYS;
inline constexpr int kChannels = 2;

// The playing device's buffer, in sample frames.
inline constexpr int kPlaybackFrames = 1024;

// The sound check's exit status: the device opened, or it did not (nor did the mixer load).
inline constexpr int kCheckHeard = 0;
inline constexpr int kCheckSilent = 1;

// Fills `slot` with the library's function `name`; false when it has none.
template <class Function>
bool Resolve(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    return slot != nullptr;
}

}  // namespace rt::sound_device

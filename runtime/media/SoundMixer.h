#pragma once

// SDL2_mixer, and SDL with it, loaded with dlopen where a sound needs it and unloaded again when
// nothing will be heard: the forty-odd libraries it brings cost start-up time before the first
// window and memory for as long as they stay. Needs SDL's headers, which only the sound code
// takes.

#include <SDL.h>
#include <SDL_mixer.h>

namespace rt::sound_mixer {

inline constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// Every sound is decoded into this one format, and the device is opened in it without letting
// SDL choose another: a chunk decoded while no device was open then plays at its own speed on
// whichever device comes later, and after every reopening.
inline constexpr int kFrequency = 44100;
inline constexpr Uint16 kFormat = AUDIO_S16SYS;
inline constexpr int kChannels = 2;

// The playing device's buffer, in sample frames.
inline constexpr int kPlaybackFrames = 1024;

// The few functions used, resolved once per loading; the headers only lend their types. Only
// trivially destructible members, so that it may live in static state that outlives others.
struct Functions {
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_Quit) SDL_Quit;
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_SetHintWithPriority) SDL_SetHintWithPriority;
    decltype(&::SDL_ResetHint) SDL_ResetHint;
    decltype(&::SDL_RWFromFile) SDL_RWFromFile;
    decltype(&::SDL_RWFromConstMem) SDL_RWFromConstMem;
    decltype(&::Mix_Init) Mix_Init;
    decltype(&::Mix_Quit) Mix_Quit;
    decltype(&::Mix_OpenAudioDevice) Mix_OpenAudioDevice;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio;
    decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW;
    decltype(&::Mix_FreeChunk) Mix_FreeChunk;
    decltype(&::Mix_AllocateChannels) Mix_AllocateChannels;
    decltype(&::Mix_PlayChannel) Mix_PlayChannel;
    decltype(&::Mix_HaltChannel) Mix_HaltChannel;
    decltype(&::Mix_Playing) Mix_Playing;
};

// Loads the mixer from `soname` into `functions` and gives its handle; nil when the library is
// not on the machine or lacks a function. The sound libraries' own messages are silenced: ALSA
// writes eight lines to standard error on every attempt at a machine without a sound card.
void* Load(const char* soname, Functions& functions);

// Unloads what Load loaded. SDL must have been quit, and nothing that the mixer allocated may
// be left (a chunk, an open device).
void Unload(void* handle);

}  // namespace rt::sound_mixer

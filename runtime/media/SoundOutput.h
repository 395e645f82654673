#pragma once

// The process's one audio output, shared by every Sound: the mixer library, loaded where a sound
// needs it (SoundMixer.h); SDL's audio driver; the device, opened at the first Play that could be
// heard and closed again once nothing has played for about two seconds, so that an idle program
// keeps no audio thread running; and the mixer channels, one voice per sound. Where no device
// opens (or SDL cannot start), or after ForceSilent, output is silent for the rest of the
// process, and the mixer is unloaded again when no decoded sound needs it. Main thread only.

#include <cstddef>
#include <functional>
#include <span>

struct Mix_Chunk;

namespace rt {

class Sound;

// What a person would hear a sound do.
enum class SoundEvent { Played, Stopped };

}  // namespace rt

namespace rt::sound_output {

// Decoding: Decode gives the chunk of an encoded file in the output's one format, or nil when
// the mixer refuses it or cannot be had. A chunk is freed with FreeChunk.
//
// BeginDecoding readies a mixer to decode into (the playing one, or one on SDL's dummy driver
// that FinishDecoding closes again); false when not even that starts, and then never again.
bool BeginDecoding();
void FinishDecoding();
Mix_Chunk* Decode(std::span<const unsigned char> encoded);
void FreeChunk(Mix_Chunk* chunk);

// Voices: a sound's own mixer channel for its life; -1 when all are taken.
int AcquireVoice();
void ReleaseVoice(int voice);

// Opens the device when it is not open and makes sure `voice` has a channel on it; false when
// nothing can be heard.
bool ReadyToPlay(int voice);
// Starts `chunk` afresh on `voice` (ReadyToPlay first), and keeps the device open for as long as
// it lasts and a while after.
void Start(int voice, Mix_Chunk* chunk);
// Stops `voice` where the device is open; with nothing left playing, the idle wait begins.
void Halt(int voice);
// Halts `voice` without the idle wait, for a sound that goes away.
void Silence(int voice);

// True once the process has begun to exit: nothing is decoded or heard any more.
bool ShutDown();

// Tells the observer of a loaded sound's Play or Stop, before the output acts.
void Announce(const Sound& sound, SoundEvent event);
void SetObserver(std::function<void(const Sound&, SoundEvent)> observer);

// For tests of the output itself (rt::testing::SoundOutput*).
void ForceSilent();                        // from now on no device is touched
bool Silent();                             // probes the device before the first Play
void UseMixerLibrary(const char* soname);  // before the first sound opens
bool MixerLoaded();
bool DeviceOpen();
bool Playing(int voice);

}  // namespace rt::sound_output

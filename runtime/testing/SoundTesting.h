#pragma once

#include <functional>

#include "runtime/media/Sound.h"
#include "runtime/media/SoundOutput.h"

// What tests see of sounds and of the process's audio output, beyond what the program uses.
namespace rt::testing {

// False for a sound whose file could not be loaded (one that plays as silence).
bool SoundLoaded(const Sound& sound);
// True while the sound is sounding on the open device.
bool SoundPlaying(const Sound& sound);

// Called on every Play and Stop of a loaded sound, before the output acts, on the calling thread.
// An empty function removes it.
void ObserveSounds(std::function<void(const Sound&, SoundEvent)> observer);

// From now on sounds are decoded for a silent output and no audio device is touched. Takes
// effect for sounds opened afterwards; call it before the first Open.
void UseSilentSoundOutput();
// True when sounds are not heard (forced, or no device could be opened). Before the first Play
// this tries the device.
bool SoundOutputSilent();
// Loads the mixer from `soname` (a literal) instead; call it before the first Open.
void UseMixerLibrary(const char* soname);
// Whether the mixer library is loaded now, and whether the audio device is open now.
bool MixerLoaded();
bool AudioDeviceOpen();

}  // namespace rt::testing

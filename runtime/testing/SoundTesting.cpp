/*
 * Gives tests a view of a sound's private state and forwards the output settings to sound_output,
 * which holds them for the whole process.
 */
#include "runtime/testing/SoundTesting.h"

#include <utility>

namespace rt::testing {

// The one place that reads Sound's private members, so that the functions below need no access of
// their own.
struct SoundAccess {
    static bool loaded(const Sound& sound) { return sound.loaded_; }
    static int channel(const Sound& sound) { return sound.channel_; }
};

bool SoundLoaded(const Sound& sound) {
    return SoundAccess::loaded(sound);
}

bool SoundPlaying(const Sound& sound) {
    // An unloaded sound answers false before its channel is looked at.
    return SoundAccess::loaded(sound) && sound_output::Playing(SoundAccess::channel(sound));
}

void ObserveSounds(std::function<void(const Sound&, SoundEvent)> observer) {
    sound_output::SetObserver(std::move(observer));
}

void UseSilentSoundOutput() {
    sound_output::ForceSilent();
}

bool SoundOutputSilent() {
    return sound_output::Silent();
}

void UseMixerLibrary(const char* soname) {
    sound_output::UseMixerLibrary(soname);
}

bool MixerLoaded() {
    return sound_output::MixerLoaded();
}

bool AudioDeviceOpen() {
    return sound_output::DeviceOpen();
}

}  // namespace rt::testing

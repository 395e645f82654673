#pragma once

#include <filesystem>
#include <functional>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"

struct Mix_Chunk;

namespace rt {

enum class SoundEvent { Played, Stopped };

// A decoded sound (MP3 or WAV) with one voice of its own: playing it again restarts it, and
// sounds never cut each other off. Opening only decodes; the audio device opens at a Play and
// closes again once nothing has played for about two seconds, so an idle program keeps no audio
// thread running. When there is no device (or SDL cannot start), or after UseSilentOutput_,
// output is silent: files are still decoded, so a bad file still opens as nil, but Play and Stop
// only tell the observer. Without SDL2_mixer on the machine files are only checked by their
// first bytes.
class Sound : public Object {
  public:
    // Nil when the file is missing, unreadable or not a sound; never raises for a bad file.
    static Ref<Sound> Open(const std::filesystem::path& file);

    ~Sound() override;

    // Starts the sound from its beginning and returns at once; restarts it when it is playing.
    void Play();
    // Stops the sound; nothing happens when it is not playing.
    void Stop();

    // The file's base name without extension: "Click" for "Click.mp3".
    const String& name() const { return name_; }

    // Called on every Play and Stop, before the output acts, on the calling thread. The harness
    // logs what a person would hear with it. An empty function removes the observer.
    static void SetObserver(std::function<void(const Sound&, SoundEvent)> observer);

    // Test hook: from now on sounds are decoded for a silent output and no audio device is
    // touched. Takes effect for sounds opened afterwards; call it before the first Open.
    static void UseSilentOutput_();
    // True when sounds are not heard (forced, or no device could be opened). Before the first
    // Play this tries the device.
    static bool SilentOutput_();
    // Test hook: loads the mixer from `soname` (a literal) instead; call it before the first Open.
    static void UseMixerLibrary_(const char* soname);
    // Test hooks: whether the audio device is open now, and whether this sound is sounding on it.
    static bool DeviceOpen_();
    bool Playing_() const;

    Sound(String name, Mix_Chunk* chunk, int channel);  // use Open

  private:
    String name_;
    Mix_Chunk* chunk_;  // owned; decoded samples in the output's format
    int channel_;       // this sound's own mixer channel
};

}  // namespace rt

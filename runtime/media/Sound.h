#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"

struct Mix_Chunk;

namespace rt {

enum class SoundEvent { Played, Stopped };

// A sound (MP3 or WAV) with one voice of its own: playing it again restarts it, and sounds never
// cut each other off. Opening never touches the audio device; the mixer is loaded and the device
// opened at the first Play that could be heard, and the device closes again once nothing has
// played for about two seconds, so an idle program keeps no audio thread running. Where no
// device opens (or SDL cannot start), or after UseSilentOutput_, output is silent for the rest of
// the process: Play and Stop only tell the observer, and the mixer is unloaded again when no
// decoded sound needs it. A file that the mixer cannot fail to read (a run of whole MP3 frames, a
// plain PCM WAV) is checked by its structure when it opens and decoded at its first Play that is
// heard; any other file is decoded when it opens. Without SDL2_mixer on the machine files are only
// checked by their first bytes.
class Sound : public Object {
  public:
    // Never nil. A file that is missing, unreadable or not a sound opens as a sound that cannot
    // be heard: its Play and Stop do nothing, not even tell the observer, and one line on
    // standard error names the file, once per file for the life of the process.
    static Ref<Sound> Open(const std::filesystem::path& file);

    ~Sound() override;

    // Starts the sound from its beginning and returns at once; restarts it when it is playing.
    void Play();
    // Stops the sound; nothing happens when it is not playing.
    void Stop();

    // The file's base name without extension: "Click" for "Click.mp3".
    const String& name() const { return name_; }

    // Called on every Play and Stop of a loaded sound, before the output acts, on the calling
    // thread. The harness logs what a person would hear with it. An empty function removes it.
    static void SetObserver(std::function<void(const Sound&, SoundEvent)> observer);

    // Test hook: false for a sound whose file could not be loaded.
    bool Loaded_() const { return loaded_; }
    // Test hook: from now on sounds are decoded for a silent output and no audio device is
    // touched. Takes effect for sounds opened afterwards; call it before the first Open.
    static void UseSilentOutput_();
    // True when sounds are not heard (forced, or no device could be opened). Before the first
    // Play this tries the device.
    static bool SilentOutput_();
    // Test hook: loads the mixer from `soname` (a literal) instead; call it before the first Open.
    static void UseMixerLibrary_(const char* soname);
    // Test hooks: whether the mixer library is loaded now, whether the audio device is open now,
    // and whether this sound is sounding on it.
    static bool MixerLoaded_();
    static bool DeviceOpen_();
    bool Playing_() const;

    // Use Open. `encoded` is the file of a sound that is decoded at its first audible Play; a
    // negative `channel` makes a sound that could not be loaded.
    Sound(String name, Mix_Chunk* chunk, int channel, std::vector<unsigned char> encoded = {});

  private:
    // The chunk to play, decoded from the file's bytes if need be; needs the playing mixer.
    bool decodeForPlayback();

    String name_;
    Mix_Chunk* chunk_;                    // owned; decoded samples in the output's format
    std::vector<unsigned char> encoded_;  // the file, until it is first decoded
    int channel_;                         // this sound's own mixer channel; -1 when not loaded
    bool loaded_;
};

}  // namespace rt

#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"

struct Mix_Chunk;

namespace rt {

enum class SoundEvent { Played, Stopped };

class OutputCheck;

// A sound (MP3 or WAV) with one voice of its own: playing it again restarts it, and sounds never
// cut each other off. Opening never touches the audio device; the device opens at a Play and
// closes again once nothing has played for about two seconds, so an idle program keeps no audio
// thread running. A file that the mixer cannot fail to read (a run of whole MP3 frames, a plain
// PCM WAV) is checked by its structure when it opens and decoded at its first Play that is
// heard; any other file is decoded when it opens, so a bad file opens as nil. When there is no
// device (or SDL cannot start), or after UseSilentOutput_, output is silent: Play and Stop only
// tell the observer. Without SDL2_mixer on the machine files are only checked by their first
// bytes.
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

    // From now on the first Play that could be heard asks `program`, the sound check that comes
    // with the game, whether this machine has a device, and returns at once: a machine without
    // one then never maps SDL and its forty-odd libraries, and no Play waits while the drivers
    // are tried. Sounds played while the check runs start when it answers (a Stop, or the sound
    // going away, cancels one); the observer hears of every Play at once. Without this call, or
    // when the program cannot be started, the first Play tries the device itself.
    static void CheckOutputWith(std::filesystem::path program);

    // Test hook: from now on sounds are decoded for a silent output and no audio device is
    // touched. Takes effect for sounds opened afterwards; call it before the first Open.
    static void UseSilentOutput_();
    // True when sounds are not heard (forced, or no device could be opened). Before the first
    // Play this tries the device; while the sound check runs it waits for the answer.
    static bool SilentOutput_();
    // Test hook: loads the mixer from `soname` (a literal) instead; call it before the first Open.
    static void UseMixerLibrary_(const char* soname);
    // Test hooks: whether the audio device is open now, and whether this sound is sounding on it.
    static bool DeviceOpen_();
    bool Playing_() const;

    // Use Open. `encoded` is the file of a sound that is decoded at its first audible Play.
    Sound(String name, Mix_Chunk* chunk, int channel, std::vector<unsigned char> encoded = {});

  private:
    friend class OutputCheck;

    // Play once the output is known: opens the device if need be, decodes, starts the voice.
    void startPlaying();
    // The chunk to play, decoded from the file's bytes if need be; needs the playing mixer.
    bool decodeForPlayback();

    String name_;
    Mix_Chunk* chunk_;                    // owned; decoded samples in the output's format
    std::vector<unsigned char> encoded_;  // the file, until it is first decoded
    int channel_;                         // this sound's own mixer channel
};

}  // namespace rt

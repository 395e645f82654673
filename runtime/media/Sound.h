#pragma once

#include <filesystem>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"

struct Mix_Chunk;

namespace rt {

namespace testing {
struct SoundAccess;
}

// A sound (MP3 or WAV) with one voice of its own: playing it again restarts it, and sounds never
// cut each other off. Opening never touches the audio device, which the process's one output
// (SoundOutput.h) opens at the first Play that could be heard and closes when idle; where nothing
// can be heard, Play and Stop change nothing that a person notices. A file that the mixer cannot
// fail to read (a run of whole MP3 frames, a plain PCM WAV) is checked by its structure when it
// opens and decoded at its first Play that is heard; any other file is decoded when it opens.
// Without SDL2_mixer on the machine files are only checked by their first bytes.
class Sound : public Object {
  public:
    // Never nil. A file that is missing, unreadable or not a sound opens as a sound that cannot
    // be heard: its Play and Stop do nothing, and one line on standard error names the file, once
    // per file for the life of the process.
    static Ref<Sound> Open(const std::filesystem::path& file);

    ~Sound() override;

    // Starts the sound from its beginning and returns at once; restarts it when it is playing.
    void Play();
    // Stops the sound; nothing happens when it is not playing.
    void Stop();

    // The file's base name without extension: "Click" for "Click.mp3".
    const String& name() const { return name_; }

    // Use Open. `encoded` is the file of a sound that is decoded at its first audible Play; a
    // negative `channel` makes a sound that could not be loaded.
    Sound(String name, Mix_Chunk* chunk, int channel, std::vector<unsigned char> encoded = {});

  private:
    friend struct testing::SoundAccess;

    // The chunk to play, decoded from the file's bytes if need be; needs the playing mixer.
    bool decodeForPlayback();

    String name_;
    Mix_Chunk* chunk_;                    // owned; decoded samples in the output's format
    std::vector<unsigned char> encoded_;  // the file, until it is first decoded
    int channel_;                         // this sound's own mixer channel; -1 when not loaded
    bool loaded_;
};

}  // namespace rt

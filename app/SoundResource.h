#pragma once

#include <string_view>

#include "runtime/core/Object.h"
#include "runtime/media/Sound.h"

// The cache of one sound of the resource folder. The sound is opened at most once per process:
// the first request marks it as tried before it touches the folder, so a sound that failed to
// open (or whose opening raised) stays missing for good, and the game never retries a file while
// the player types.
class SoundResource {
  public:
    explicit SoundResource(std::string_view fileName) : fileName_(fileName) {}

    // The cached sound, opening it on the first call; nil when it is missing. A resource folder
    // that yields no item for the file name raises NilObjectException, on the first call only.
    rt::Ref<rt::Sound> get();

    // Static teardown's release: empties the cache, then drops the sound. `loaded` stays set.
    void permaSoundExit();

    bool loaded() const { return loaded_; }
    const rt::Ref<rt::Sound>& permaSound() const { return permaSound_; }

    // Back to untried, so that a test can start from a fresh process's state.
    void resetForTesting();

  private:
    std::string_view fileName_;
    bool loaded_ = false;
    rt::Ref<rt::Sound> permaSound_;
};

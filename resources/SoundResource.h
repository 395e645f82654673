#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/core/Object.h"
#include "runtime/media/Sound.h"

// The cache of one sound of the resource folder. The sound is opened at most once per process:
// the first request marks it as tried before it touches the folder, so a sound that failed to
// open (or whose opening raised) stays missing for good, and the game never retries a file while
// the player types. A file that is missing or unreadable, also with the whole resource folder
// missing, gives a sound that plays as silence (rt::Sound::Open), so that every handler that
// plays it goes on.
class SoundResource {
  public:
    explicit SoundResource(std::string_view fileName) : fileName_(fileName) {}

    // The cached sound, opening it on the first call; a silent one when its file cannot be loaded.
    // Nil after a first call that raised, and after permaSoundExit. A resource folder that yields
    // no item for the file name raises NilObjectException, on the first call only.
    rt::Ref<rt::Sound> get();

    // Static teardown's release: empties the cache, then drops the sound. `loaded` stays set.
    void permaSoundExit();

  private:
    // Where the file would be if the resource folder existed.
    std::filesystem::path missingFolderPlace() const;

    std::string_view fileName_;
    bool loaded_ = false;
    rt::Ref<rt::Sound> permaSound_;
};

#pragma once

#include <string_view>

#include "runtime/core/Object.h"
#include "runtime/media/Picture.h"

// The cache of one picture of the resource folder. Unlike a sound, a picture that failed to open
// is tried again at its next use; once it has opened it stays cached until the process ends.
class PictureResource {
  public:
    explicit PictureResource(std::string_view fileName) : fileName_(fileName) {}

    // The cached picture, opening it while the cache is empty; nil when it cannot be opened. A
    // resource folder that yields no item for the file name raises NilObjectException.
    rt::Ref<rt::Picture> get();

  private:
    std::string_view fileName_;
    rt::Ref<rt::Picture> pic_;
};

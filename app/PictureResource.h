#pragma once

#include <future>
#include <optional>
#include <string_view>

#include <QImage>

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

    // Starts decoding the file on a thread of its own, so that the first get() finds the pixels
    // ready instead of decoding them then; nothing happens while the cache is full or a decoding
    // is under way, or when the resource folder yields no file to decode. Only a plain PNG is
    // decoded ahead (see Picture::DecodePlain); get() opens any other file itself. Safe to call
    // before the QApplication exists.
    void prefetch();

    const rt::Ref<rt::Picture>& pic() const { return pic_; }

    // Empties the cache, so that a test can start from a fresh process's state.
    void resetForTesting();

  private:
    std::string_view fileName_;
    rt::Ref<rt::Picture> pic_;
    std::future<std::optional<QImage>> prefetched_;
};

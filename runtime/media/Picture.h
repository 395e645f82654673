#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include <QImage>

#include "runtime/core/Object.h"

namespace rt {

// A decoded picture. The presenter draws image(); program code only passes pictures around.
class Picture : public Object {
  public:
    // Nil when the file is missing, unreadable or not a decodable image; never raises.
    static Ref<Picture> Open(const std::filesystem::path& file);
    // The pixels that Open would take; a null image where Open gives nil.
    static QImage Decode(const std::filesystem::path& file);
    // The same pixels for a plain PNG (8-bit RGB or RGBA, not interlaced, nothing but pixels and
    // a resolution), decoded by libpng alone; nothing for any other file or when decoding fails,
    // which Decode then leaves to Qt. It touches neither Qt's plugins nor a runtime object, so
    // it may run on a thread of its own, before the QApplication exists.
    static std::optional<QImage> DecodePlain(const std::filesystem::path& file);
    // Nil for a null image.
    static Ref<Picture> FromImage(QImage image);

    explicit Picture(QImage image);  // use Open or FromImage

    int32_t Width() const { return image_.width(); }
    int32_t Height() const { return image_.height(); }
    const QImage& image() const { return image_; }

  private:
    QImage image_;
};

}  // namespace rt

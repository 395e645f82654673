#pragma once

#include <cstdint>
#include <filesystem>

#include <QImage>

#include "runtime/core/Object.h"

namespace rt {

// A decoded picture. The presenter draws image(); program code only passes pictures around.
class Picture : public Object {
  public:
    // Nil when the file is missing, unreadable or not a decodable image; never raises.
    static Ref<Picture> Open(const std::filesystem::path& file);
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

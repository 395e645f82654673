#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

// Decoded pixels in the form a presenter draws without conversion: `height` rows of `width`
// 32-bit words 0xAARRGGBB in the machine's byte order, each colour premultiplied by its alpha.
// An opaque buffer has alpha 0xFF in every pixel, so a presenter may draw it without blending.
struct PixelBuffer {
    int32_t width = 0;
    int32_t height = 0;
    bool opaque = true;
    std::vector<uint32_t> pixels;  // row after row, `width` words each

    int32_t strideBytes() const { return width * 4; }
    uint32_t at(int32_t x, int32_t y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// A decoded picture. The presenter draws pixels(); program code only passes pictures around.
class Picture : public Object {
  public:
    // Nil when the file is missing, unreadable or not a PNG; never raises.
    static Ref<Picture> Open(const std::filesystem::path& file);
    // The pixels that Open would take; nothing where Open gives nil. It touches no runtime
    // object, so it may run on any thread.
    static std::optional<PixelBuffer> Decode(const std::filesystem::path& file);
    // Nil for a buffer without pixels.
    static Ref<Picture> FromPixels(PixelBuffer pixels);

    explicit Picture(PixelBuffer pixels);  // use Open or FromPixels

    int32_t Width() const { return pixels_.width; }
    int32_t Height() const { return pixels_.height; }
    const PixelBuffer& pixels() const { return pixels_; }

  private:
    PixelBuffer pixels_;
};

}  // namespace rt

#include "runtime/media/Picture.h"

#include <png.h>

#include <bit>
#include <cstdint>
#include <system_error>
#include <utility>

#include "runtime/core/FolderItem.h"

namespace rt {

namespace {

// Larger pictures are refused rather than allocated: no picture of the program comes near, and a
// broken file must not take the machine's memory.
constexpr uint64_t kMaxPixelBytes = uint64_t{256} << 20;

// 0xAARRGGBB words in memory, whatever the byte order.
constexpr png_uint_32 kWordFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

// Colour times alpha, rounded as the toolkits' own premultiplication rounds, so that a picture
// drawn from this buffer looks as one that the toolkit premultiplied itself.
uint32_t premultiply(uint32_t x) {
    const uint32_t a = x >> 24;
    uint32_t t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff) * a;
    x = (x + ((x >> 8) & 0xff) + 0x80);
    x &= 0xff00;
    return x | t | (a << 24);
}

}  // namespace

Ref<Picture> FolderItem::OpenAsPicture() const {
    return Picture::Open(path());
}

std::optional<PixelBuffer> Picture::Decode(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    const std::vector<unsigned char> bytes = ReadFileBytes(file);
    if (bytes.empty())
        return std::nullopt;
    // libpng reads every kind of PNG (palette, grey, 16 bits, interlaced, transparency) into
    // 8-bit colour and alpha; the content decides, not the file's extension.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    const uint64_t size = uint64_t{png.width} * png.height * 4;
    if (png.width == 0 || png.height == 0 || png.width > INT32_MAX / 4 || size > kMaxPixelBytes) {
        png_image_free(&png);
        return std::nullopt;
    }
    PixelBuffer buffer;
    buffer.width = static_cast<int32_t>(png.width);
    buffer.height = static_cast<int32_t>(png.height);
    buffer.opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    buffer.pixels.resize(static_cast<size_t>(size / 4));
    png.format = kWordFormat;  // alpha 0xFF for a file without one
    // 16-bit channels are taken as they are stored, as for 8 bits, not as linear light: libpng
    // would otherwise brighten every 16-bit file that names no colour space.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&png, nullptr, buffer.pixels.data(), buffer.strideBytes(),
                               nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    if (!buffer.opaque) {
        // Most pixels of a card are fully opaque and stay as they are.
        for (uint32_t& pixel : buffer.pixels)
            if (pixel < 0xFF000000u)
                pixel = premultiply(pixel);
    }
    return buffer;
}

Ref<Picture> Picture::Open(const std::filesystem::path& file) {
    std::optional<PixelBuffer> pixels = Decode(file);
    return pixels ? FromPixels(*std::move(pixels)) : nullptr;
}

Ref<Picture> Picture::FromPixels(PixelBuffer pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.pixels.size() !=
            static_cast<size_t>(pixels.width) * static_cast<size_t>(pixels.height))
        return nullptr;
    return make<Picture>(std::move(pixels));
}

Picture::Picture(PixelBuffer pixels) : pixels_(std::move(pixels)) {}

}  // namespace rt

#include "runtime/media/Picture.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include <QFile>
#include <QImageReader>

#include "runtime/media/FolderItem.h"

namespace rt {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t be32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// What Qt's own PNG decoder makes of a plain PNG: 8-bit RGB (as RGB32) or RGBA (as ARGB32, not
// premultiplied), not interlaced, with no chunk that Qt would turn into anything but pixels and
// a resolution (colour space, gamma, transparency, texts). Its pixels then need no conversion
// and no plugin lookup, and libpng alone decodes them.
struct PlainPng {
    QImage::Format format = QImage::Format_Invalid;
    int dotsPerMeterX = 0;  // 0: the file gives none
    int dotsPerMeterY = 0;
};

std::optional<PlainPng> ReadPlainPngLayout(const std::vector<unsigned char>& b) {
    if (b.size() < sizeof kPngSignature + 25 ||
        std::memcmp(b.data(), kPngSignature, sizeof kPngSignature) != 0)
        return std::nullopt;
    PlainPng png;
    size_t pos = sizeof kPngSignature;
    bool first = true;
    while (b.size() - pos >= 12) {
        const unsigned char* chunk = b.data() + pos;
        const uint32_t length = be32(chunk);
        if (length > b.size() - pos - 12)
            return std::nullopt;
        const unsigned char* data = chunk + 8;
        if (first != (std::memcmp(chunk + 4, "IHDR", 4) == 0))
            return std::nullopt;
        if (first) {
            // 8 bits a channel, colour type 2 (RGB) or 6 (RGBA), no interlacing.
            if (length != 13 || data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[10] != 0 ||
                data[11] != 0 || data[12] != 0)
                return std::nullopt;
            png.format = data[9] == 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32;
            first = false;
        } else if (std::memcmp(chunk + 4, "pHYs", 4) == 0) {
            if (length != 9)
                return std::nullopt;
            if (data[8] == 1) {  // the unit is the metre
                png.dotsPerMeterX = static_cast<int>(be32(data));
                png.dotsPerMeterY = static_cast<int>(be32(data + 4));
            }
        } else if (std::memcmp(chunk + 4, "IEND", 4) == 0) {
            return png;
        } else if (std::memcmp(chunk + 4, "IDAT", 4) != 0) {
            return std::nullopt;
        }
        pos += 12 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QImage> Picture::DecodePlain(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    const std::vector<unsigned char> bytes = ReadFileBytes(file);
    const std::optional<PlainPng> layout = ReadPlainPngLayout(bytes);
    if (!layout)
        return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    png.format = PNG_FORMAT_BGRA;  // in memory as Qt's 32-bit formats, whose alpha is 255 for RGB
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), layout->format);
    if (image.isNull() ||
        !png_image_finish_read(&png, nullptr, image.bits(),
                               static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    if (layout->dotsPerMeterX > 0 && layout->dotsPerMeterY > 0) {
        image.setDotsPerMeterX(layout->dotsPerMeterX);
        image.setDotsPerMeterY(layout->dotsPerMeterY);
    }
    return image;
}

QImage Picture::Decode(const std::filesystem::path& file) {
    if (std::optional<QImage> plain = DecodePlain(file))
        return *std::move(plain);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return QImage();
    // The content decides, not the extension: a PNG named .jpg still opens, a text named .png
    // does not. A PNG goes straight to Qt's own decoder; asking every image plugin whether it
    // knows the content would load them all (and their libraries) for nothing.
    const QString name = QFile::decodeName(QByteArray(file.c_str()));
    unsigned char head[sizeof kPngSignature] = {};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(head), sizeof head);
    if (std::memcmp(head, kPngSignature, sizeof head) == 0)
        return QImageReader(name, "png").read();
    QImageReader reader(name);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

Ref<Picture> Picture::Open(const std::filesystem::path& file) {
    return FromImage(Decode(file));
}

Ref<Picture> Picture::FromImage(QImage image) {
    if (image.isNull())
        return nullptr;
    return make<Picture>(std::move(image));
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

}  // namespace rt

#include "runtime/media/Picture.h"

#include <system_error>
#include <utility>

#include <QFile>
#include <QImageReader>

namespace rt {

Ref<Picture> Picture::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return nullptr;
    QImageReader reader(QFile::decodeName(QByteArray(file.c_str())));
    // The content decides, not the extension: a PNG named .jpg still opens, a text named .png
    // does not.
    reader.setDecideFormatFromContent(true);
    return FromImage(reader.read());
}

Ref<Picture> Picture::FromImage(QImage image) {
    if (image.isNull())
        return nullptr;
    return make<Picture>(std::move(image));
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

}  // namespace rt

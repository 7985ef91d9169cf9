#include "ui/toolkit/qt/pictures.h"

#include <QPixmap>
#include <cstddef>

namespace sumora::toolkit::qt {

QImage toImage(const IndexedImage& image) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    std::size_t index = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, ++index) {
            const std::uint8_t pixel =
                index < image.pixels.size() ? image.pixels[index] : IndexedImage::kTransparent;
            result.setPixel(x, y,
                            pixel == IndexedImage::kTransparent || pixel >= image.palette.size()
                                ? qRgba(0, 0, 0, 0)
                                : (0xFF000000U | image.palette[pixel]));
        }
    }
    return result;
}

QIcon toIcon(const IndexedImage& image) {
    return {QPixmap::fromImage(toImage(image))};
}

QCursor toCursor(const PointerImage& pointer) {
    QCursor cursor(QPixmap::fromImage(toImage(pointer.image)), pointer.hotX, pointer.hotY);
    return cursor;
}

}  // namespace sumora::toolkit::qt

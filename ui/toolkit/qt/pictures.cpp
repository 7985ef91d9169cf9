#include "ui/toolkit/qt/pictures.h"

#include <QPixmap>
#include <cstddef>

namespace sumora::toolkit::qt {

QImage toImage(const IndexedImage& image) {
    QImage result(image.width, image.height, QImage::Format_ARGB32);
    std::size_t index = 0;
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.width; ++x, ++index) {
            const std::uint8_t pixel =
                index < image.pixels.size() ? image.pixels[index] : IndexedImage::kTransparent;
            line[x] = pixel == IndexedImage::kTransparent || pixel >= image.palette.size()
                          ? qRgba(0, 0, 0, 0)
                          : (0xFF000000U | image.palette[pixel]);
        }
    }
    return result;
}

QIcon toIcon(const IndexedImage& image) {
    return QIcon(QPixmap::fromImage(toImage(image)));
}

QCursor toCursor(const PointerImage& pointer) {
    return QCursor(QPixmap::fromImage(toImage(pointer.image)), pointer.hotX, pointer.hotY);
}

}  // namespace sumora::toolkit::qt

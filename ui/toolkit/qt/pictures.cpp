#include "ui/toolkit/qt/pictures.h"

#include <QPixmap>
#include <cstdint>
#include <vector>

#include "ui/toolkit/layout_pixels.h"

namespace sumora::toolkit::qt {

QImage toImage(const IndexedImage& image) {
    const std::vector<std::uint32_t> argb = argbPixels(image);
    // Format_ARGB32 holds a pixel as one 0xAARRGGBB word; the copy owns its pixels.
    return QImage(reinterpret_cast<const uchar*>(argb.data()), image.width, image.height,
                  QImage::Format_ARGB32)
        .copy();
}

QIcon toIcon(const IndexedImage& image) {
    return {QPixmap::fromImage(toImage(image))};
}

QCursor toCursor(const PointerImage& pointer) {
    return QCursor(QPixmap::fromImage(toImage(pointer.image)), pointer.hotX, pointer.hotY);
}

}  // namespace sumora::toolkit::qt

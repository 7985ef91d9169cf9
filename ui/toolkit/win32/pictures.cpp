/*
 * Makes icons and mouse pointers by one path: fromResource is tried first, and an empty result
 * leads to makeIconOrPointer, which builds the picture from pixels. Only when both come back empty
 * does failWithLastError run. Windows creates both kinds through CreateIconIndirect, so they share
 * one builder and one handle type.
 */
#include "ui/toolkit/win32/pictures.h"

#include <cstdint>
#include <vector>

#include "ui/toolkit/layout_pixels.h"
#include "ui/toolkit/win32/failure.h"

namespace sumora::toolkit::win32 {

namespace {

// A colour bitmap (transparent pixels black) and an AND mask (transparent pixels set): the
// screen shows through where the mask is set, and no pixel inverts it.
IconHandle makeIconOrPointer(const IndexedImage& image, bool icon, int hotX, int hotY) {
    const int width = image.width;
    const int height = image.height;
    // 0xAARRGGBB is also the layout of a 32-bit bitmap's pixel.
    const std::vector<std::uint32_t> argb = argbPixels(image);
    // Monochrome rows are padded to 16 bits.
    const auto maskStride = static_cast<std::size_t>((width + 15) / 16) * 2;
    // A width of 17 gives a stride of 4 bytes, a width of 16 gives 2.
    std::vector<std::uint8_t> mask(maskStride * static_cast<std::size_t>(height), 0);
    for (std::size_t at = 0; at < argb.size(); ++at) {
        const std::size_t x = at % static_cast<std::size_t>(width);
        // The whole value must be zero, so black with a non-zero alpha stays opaque. The leftmost
        // pixel is the highest bit: at width 32, index 42 is row 1, x 10, which sets 0x20 in byte
        // 5.
        if (argb[at] == 0) {
            mask[(at / static_cast<std::size_t>(width)) * maskStride + x / 8] |=
                static_cast<std::uint8_t>(0x80U >> (x % 8));
        }
    }
    const BitmapHandle colour(CreateBitmap(width, height, 1, 32, argb.data()));
    const BitmapHandle maskBitmap(CreateBitmap(width, height, 1, 1, mask.data()));
    if (!colour || !maskBitmap) {
        return {};
    }

    ICONINFO iconInfo{};
    iconInfo.fIcon = icon ? TRUE : FALSE;
    iconInfo.xHotspot = static_cast<DWORD>(hotX);
    iconInfo.yHotspot = static_cast<DWORD>(hotY);
    iconInfo.hbmMask = maskBitmap.get();
    iconInfo.hbmColor = colour.get();
    // The system copies both bitmaps, so their handles may free them on return.
    return IconHandle(CreateIconIndirect(&iconInfo));
}

HICON fromResource(int id, UINT type, int width, int height) {
    if (id == 0) {
        return nullptr;
    }
    // With LR_DEFAULTSIZE a zero size means the system's standard size; without it, the resource's
    // own size.
    const UINT size = width == 0 ? LR_DEFAULTSIZE : 0;
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), type, width, height, size));
}

}  // namespace

IconHandle windowIcon(const IndexedImage& image, int width, int height) {
    IconHandle icon(fromResource(image.resourceId, IMAGE_ICON, width, height));
    if (!icon) {
        // The requested width and height apply only to the resource; this icon keeps the image's
        // own size.
        icon = makeIconOrPointer(image, true, 0, 0);
    }
    if (!icon) {
        failWithLastError("could not make the window icon");
    }
    return icon;
}

IconHandle mousePointer(const PointerImage& pointer) {
    IconHandle cursor(fromResource(pointer.resourceId, IMAGE_CURSOR, 0, 0));
    if (!cursor) {
        cursor = makeIconOrPointer(pointer.image, false, pointer.hotX, pointer.hotY);
    }
    if (!cursor) {
        failWithLastError("could not make a mouse pointer");
    }
    return cursor;
}

}  // namespace sumora::toolkit::win32

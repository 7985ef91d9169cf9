#include "ui/toolkit/win32/pictures.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/toolkit/layout_pixels.h"
#include "ui/toolkit/win32/failure.h"

namespace sumora::toolkit::win32 {

namespace {

// A colour bitmap (transparent pixels black) and an AND mask (transparent pixels set): the
// screen shows through where the mask is set, and no pixel inverts it.
IconHandle makeIconOrPointer(const IndexedImage& image, bool icon, int hotX, int hotY) {
    // 0xAARRGGBB is also the layout of a 32-bit bitmap's pixel; monochrome rows are padded to
    // 16 bits.
    const std::vector<std::uint32_t> argb = argbPixels(image);
    const std::vector<std::uint8_t> mask = transparencyMask(image, 16);
    const BitmapHandle colour(CreateBitmap(image.width, image.height, 1, 32, argb.data()));
    const BitmapHandle maskBitmap(CreateBitmap(image.width, image.height, 1, 1, mask.data()));
    if (!colour || !maskBitmap) {
        return {};
    }

    ICONINFO iconInfo{.fIcon = icon ? TRUE : FALSE,
                      .xHotspot = static_cast<DWORD>(hotX),
                      .yHotspot = static_cast<DWORD>(hotY),
                      .hbmMask = maskBitmap.get(),
                      .hbmColor = colour.get()};
    return IconHandle(CreateIconIndirect(&iconInfo));
}

// The resource's picture (an icon of the size asked for, a pointer of the system's size), else the
// one drawn from the image; a failure ends the program with a message.
IconHandle picture(const IndexedImage& image, int resource, UINT type, SIZE size, POINT hot,
                   std::string_view what) {
    IconHandle made(resource == 0 ? nullptr
                                  : static_cast<HICON>(LoadImageW(
                                        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), type,
                                        size.cx, size.cy, size.cx == 0 ? LR_DEFAULTSIZE : 0)));
    if (!made) {
        made = makeIconOrPointer(image, type == IMAGE_ICON, hot.x, hot.y);
    }
    return IconHandle(orFail(made.release(), what));
}

}  // namespace

IconHandle windowIcon(const IndexedImage& image, int width, int height) {
    return picture(image, image.resourceId, IMAGE_ICON, {width, height}, {},
                   "could not make the window icon");
}

IconHandle mousePointer(const PointerImage& pointer) {
    return picture(pointer.image, pointer.resourceId, IMAGE_CURSOR, {},
                   {pointer.hotX, pointer.hotY}, "could not make a mouse pointer");
}

}  // namespace sumora::toolkit::win32

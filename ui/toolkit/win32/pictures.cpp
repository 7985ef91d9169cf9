#include "ui/toolkit/win32/pictures.h"

#include <cstdint>
#include <span>
#include <vector>

#include "ui/toolkit/win32/failure.h"

namespace sumora::toolkit::win32 {

namespace {

// A colour bitmap (transparent pixels black) and an AND mask (transparent pixels set): the
// screen shows through where the mask is set, and no pixel inverts it.
IconHandle makeIconOrPointer(const IndexedImage& image, bool icon, int hotX, int hotY) {
    const int width = image.width;
    const int height = image.height;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const ScreenDc screen(GetDC(nullptr));
    BitmapHandle colour(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!colour || bits == nullptr) {
        return {};
    }

    // Monochrome rows are padded to 16 bits.
    const int maskStride = ((width + 15) / 16) * 2;
    const auto row = [](int y, int stride) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(stride);
    };
    std::vector<std::uint8_t> mask(row(height, maskStride), 0);
    const std::span<std::uint32_t> pixels(static_cast<std::uint32_t*>(bits), row(height, width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = row(y, width) + static_cast<std::size_t>(x);
            const std::uint8_t index = image.pixels[at];
            if (index == IndexedImage::kTransparent) {
                pixels[at] = 0;
                mask[row(y, maskStride) + static_cast<std::size_t>(x / 8)] |=
                    static_cast<std::uint8_t>(0x80U >> static_cast<unsigned>(x % 8));
            } else {
                // 0x00RRGGBB is also the layout of a 32-bit DIB pixel.
                pixels[at] = image.palette[index];
            }
        }
    }
    GdiFlush();
    const BitmapHandle maskBitmap(CreateBitmap(width, height, 1, 1, mask.data()));

    ICONINFO iconInfo{};
    iconInfo.fIcon = icon ? TRUE : FALSE;
    iconInfo.xHotspot = static_cast<DWORD>(hotX);
    iconInfo.yHotspot = static_cast<DWORD>(hotY);
    iconInfo.hbmMask = maskBitmap.get();
    iconInfo.hbmColor = colour.get();
    return IconHandle(CreateIconIndirect(&iconInfo));
}

HICON fromResource(int id, UINT type, int width, int height) {
    if (id == 0) {
        return nullptr;
    }
    const UINT size = width == 0 ? LR_DEFAULTSIZE : 0;
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), type, width, height, size));
}

}  // namespace

IconHandle windowIcon(const IndexedImage& image, int width, int height) {
    IconHandle icon(fromResource(image.resourceId, IMAGE_ICON, width, height));
    if (!icon) {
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

#pragma once

// The one place where twips become pixels. Edges are converted, not sizes, so that the gaps
// between neighbouring controls stay exact: at 96 DPI a 615-twip button at 240 spans pixels
// 16 to 57 (41 wide) on a pitch of 48.

namespace sumora::toolkit {

constexpr int kTwipsPerInch = 1440;

// Nearest pixel to a twip coordinate at the given dots per inch (halves round up).
constexpr int twipsToPixels(int twips, int dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long rounded = (2 * scaled + kTwipsPerInch) / (2LL * kTwipsPerInch);
    return static_cast<int>(rounded);
}

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr PixelRect twipsToPixels(int left, int top, int width, int height, int dpi) {
    const int x0 = twipsToPixels(left, dpi);
    const int y0 = twipsToPixels(top, dpi);
    return {x0, y0, twipsToPixels(left + width, dpi) - x0, twipsToPixels(top + height, dpi) - y0};
}

}  // namespace sumora::toolkit

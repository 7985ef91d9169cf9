#include "ui/toolkit/web/desktop_fit.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit/twips.h"

namespace sumora::toolkit::web {

namespace {

DesktopFit centredAt(const FrameRect& window, const Viewport viewport, const double room) {
    // A viewport smaller than the margins still shows the window, however small.
    const double scale = std::max(room, 0.05);
    // The window's corner on a whole pixel, its edges as sharp as at its natural size.
    const double left = std::round((viewport.width - scale * window.width) / 2);
    const double top = std::round((viewport.height - scale * window.height) / 2);
    return {.scale = scale, .left = left - scale * window.left, .top = top - scale * window.top};
}

}  // namespace

double naturalReach(const double place, const double size) {
    return place + size + kFitMargin;
}

DesktopFit fitDesktop(const FrameRect& window, const Viewport viewport, const bool mayGrow) {
    if (window.width <= 0.0 || window.height <= 0.0 || viewport.width <= 0.0 ||
        viewport.height <= 0.0) {
        return {};
    }
    const bool fitsInPlace = window.left >= 0.0 && window.top >= 0.0 &&
                             viewport.width >= naturalReach(window.left, window.width) &&
                             viewport.height >= naturalReach(window.top, window.height);
    const double room = std::min((viewport.width - 2 * kFitMargin) / window.width,
                                 (viewport.height - 2 * kFitMargin) / window.height);
    if (fitsInPlace && !(mayGrow && room > 1.0)) {
        return {};
    }
    return centredAt(window, viewport, mayGrow ? room : std::min(room, 1.0));
}

DesktopFit centredFit(const FrameRect& window, const Viewport viewport) {
    if (window.width <= 0.0 || window.height <= 0.0 || viewport.width <= 0.0 ||
        viewport.height <= 0.0) {
        return {};
    }
    return centredAt(window, viewport,
                     std::min((viewport.width - 2 * kFitMargin) / window.width,
                              (viewport.height - 2 * kFitMargin) / window.height));
}

double textPixels(const double points) {
    // CSS pixels are 1/96 inch, points 1/72.
    return points * 96.0 / 72.0;
}

std::vector<LayoutSize> layoutSizes(const WindowSpec& spec, const double ownText) {
    constexpr int kCssDpi = 96;
    const bool hasMenu = !spec.menu.empty();
    const auto frame = [hasMenu](int clientWidth, int clientHeight, const FrameChrome& chrome) {
        return AreaSize{.width = twipsToPixels(clientWidth, kCssDpi) + 2.0 * chrome.border,
                        .height = twipsToPixels(clientHeight, kCssDpi) + 2.0 * chrome.border +
                                  chrome.titleBar + (hasMenu ? chrome.menuBar : 0)};
    };
    std::vector<LayoutSize> sizes{
        {.frame = frame(spec.clientWidth, spec.clientHeight, kDesktopChrome),
         .textPixels = ownText}};
    for (const ScreenLayout& screen : spec.screens) {
        sizes.push_back({.frame = frame(screen.clientWidth, screen.clientHeight, kTouchChrome),
                         .textPixels = textPixels(screen.fontPoints)});
    }
    return sizes;
}

std::size_t chooseScreen(const WindowSpec& main, const Viewport viewport, const bool touchScreen,
                         const double ownText) {
    return chooseLayout(layoutSizes(main, ownText),
                        {.width = viewport.width, .height = viewport.height}, kFitMargin,
                        touchScreen ? kLegibleTouchText : ownText);
}

PagePoint reachablePlace(const PagePoint wanted, const double width, const double titleHeight,
                         const DesktopFit& fit, const Viewport viewport) {
    // The screen in the page's own coordinates.
    const double screenLeft = -fit.left / fit.scale;
    const double screenTop = -fit.top / fit.scale;
    const double screenRight = (viewport.width - fit.left) / fit.scale;
    const double screenBottom = (viewport.height - fit.top) / fit.scale;
    const double rightmost = std::max(screenLeft, screenRight - width);
    const double lowest = std::max(screenTop, screenBottom - titleHeight);
    return {.left = std::clamp(wanted.left, screenLeft, rightmost),
            .top = std::clamp(wanted.top, screenTop, lowest)};
}

}  // namespace sumora::toolkit::web

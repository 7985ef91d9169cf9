/*
 * Works out where the browser page draws the main window, at what scale and in which layout, where
 * a touch keypad fits beside it and how far a window can be dragged. fitDesktop and centredFit
 * both end in centredAt, whose DesktopFit maps page coordinates to the viewport; reachablePlace
 * applies the inverse of that map. chooseScreen measures the layouts with layoutSizes and leaves
 * the choice to chooseLayout. keypadBeside settles the key size and corner from which
 * screenKeypadKeys derives the single keys. The functions are pure, so the caller passes in the
 * current viewport each time.
 */
#include "ui/toolkit/web/desktop_fit.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit/screen_layouts.h"
#include "ui/toolkit/twips.h"

namespace sumora::toolkit::web {

namespace {

// Expects a window with a positive size, which both callers check first.
DesktopFit centredAt(const FrameRect& window, const Viewport viewport, const double room) {
    // A viewport smaller than the margins still shows the window, however small.
    const double scale = std::max(room, 0.05);
    // The window's corner on a whole pixel, its edges as sharp as at its natural size.
    const double left = std::round((viewport.width - scale * window.width) / 2);
    const double top = std::round((viewport.height - scale * window.height) / 2);
    // The fit places the page's origin, not the window, so the window's own scaled offset is taken
    // off. A window at 100, 400 wide, at scale 2 in a 1000 wide viewport should show at 100; the
    // fit's left is 100 - 200 = -100, and -100 + 2 * 100 = 100.
    return {.scale = scale, .left = left - scale * window.left, .top = top - scale * window.top};
}

// The rows of a keypad of `columns` columns.
int keypadRows(const int columns) {
    // Rounds up: 13 keys take 2 rows in 7 columns and 7 rows in 2 columns.
    const int count = static_cast<int>(kKeypadKeys.size());
    return (count + columns - 1) / columns;
}

// The largest whole-pixel key of a keypad of `columns` columns in an area `width` by `height`, at
// most kKeypadKeyLargest.
double keySize(const int columns, const double width, const double height) {
    // A row of n keys has n - 1 gaps: 7 keys in 320 pixels get (320 - 24) / 7, floored to 42
    // below. Too little room gives a zero or negative size, which keypadBeside turns down.
    const auto across = [](double length, int keys) {
        return (length - (keys - 1) * kKeypadGap) / keys;
    };
    return std::floor(
        std::min({kKeypadKeyLargest, across(width, columns), across(height, keypadRows(columns))}));
}

// The keypad's length along one axis for `keys` keys of `key` pixels.
double keypadLength(const int keys, const double key) {
    return keys * key + (keys - 1) * kKeypadGap;
}

// The start of a keypad `length` long centred on [start, start + span), kept within the screen's
// margins along an axis `screen` long.
double centredWithin(const double start, const double span, const double length,
                     const double screen) {
    const double centred = std::round(start + (span - length) / 2);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A keypad too long for the screen then starts at the margin and runs over the far
    // end.
    return std::clamp(centred, kFitMargin, std::max(kFitMargin, screen - kFitMargin - length));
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
    // A window in its own place needs the margin at its far edges, not at the near ones, so this
    // can hold while `room` is below 1: a 400 wide window at 0 fits a 408 wide viewport, though
    // 392 / 400 is 0.98. It then stays at its natural size.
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

// Has no case for a window that already fits in place, so even that one is moved to the centre and
// scaled.
DesktopFit centredFit(const FrameRect& window, const Viewport viewport) {
    if (window.width <= 0.0 || window.height <= 0.0 || viewport.width <= 0.0 ||
        viewport.height <= 0.0) {
        return {};
    }
    return centredAt(window, viewport,
                     std::min((viewport.width - 2 * kFitMargin) / window.width,
                              (viewport.height - 2 * kFitMargin) / window.height));
}

// For example, 9 points are 12 pixels.
double textPixels(const double points) {
    // CSS pixels are 1/96 inch, points 1/72.
    return points * 96.0 / 72.0;
}

std::vector<LayoutSize> layoutSizes(const WindowSpec& spec, const double ownText) {
    constexpr int kCssDpi = 96;
    const bool hasMenu = !spec.menu.empty();
    // At 96 DPI a pixel is 15 twips: a client area of 6000 by 4500 twips is 400 by 300 pixels, and
    // with the desktop's borders, title bar and menu bar the frame is 402 by 341. The menu test
    // uses the window's own spec for each layout.
    const auto frame = [hasMenu](int clientWidth, int clientHeight, const FrameChrome& chrome) {
        return AreaSize{.width = twipsToPixels(clientWidth, kCssDpi) + 2.0 * chrome.border,
                        .height = twipsToPixels(clientHeight, kCssDpi) + 2.0 * chrome.border +
                                  chrome.titleBar + (hasMenu ? chrome.menuBar : 0)};
    };
    // The own layout must come first, because chooseLayout prefers index 0 while its text is
    // legible.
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
    // Without touch the limit is the own text's natural height, so any scale below 1 opens the
    // choice to the other layouts: 12 pixel text at 0.9 shows at 10.8 and misses 12.
    return chooseLayout(layoutSizes(main, ownText),
                        {.width = viewport.width, .height = viewport.height}, kFitMargin,
                        touchScreen ? kLegibleTouchText : ownText);
}

std::optional<ScreenKeypad> keypadBeside(const Viewport viewport, const FrameRect& fitted) {
    constexpr int kBelowColumns = 7;
    constexpr int kBesideColumns = 2;
    const double bottom = fitted.top + fitted.height;
    const double right = fitted.left + fitted.width;
    // Two margins are taken off each axis: across, one at each side of the screen; down, one
    // between window and keypad and one below the keypad. With the window's bottom at 700 in a 768
    // by 1024 viewport, the height allows 152 and the width 104, so the keys get the largest size,
    // 48.
    const double below = keySize(kBelowColumns, viewport.width - 2 * kFitMargin,
                                 viewport.height - bottom - 2 * kFitMargin);
    const double beside = keySize(kBesideColumns, viewport.width - right - 2 * kFitMargin,
                                  viewport.height - 2 * kFitMargin);
    // This also rejects the negative sizes of a window that leaves no room on either side.
    if (std::max(below, beside) < kKeypadKeySmallest) {
        return std::nullopt;
    }
    if (below >= beside) {
        return ScreenKeypad{
            .left = centredWithin(fitted.left, fitted.width, keypadLength(kBelowColumns, below),
                                  viewport.width),
            .top = bottom + kFitMargin,
            .key = below,
            .columns = kBelowColumns};
    }
    return ScreenKeypad{
        .left = right + kFitMargin,
        .top = centredWithin(fitted.top, fitted.height,
                             keypadLength(keypadRows(kBesideColumns), beside), viewport.height),
        .key = beside,
        .columns = kBesideColumns};
}

std::vector<FrameRect> screenKeypadKeys(const ScreenKeypad& keypad) {
    std::vector<FrameRect> keys;
    if (keypad.columns <= 0) {
        return keys;
    }
    // One key and its gap. With 48 pixel keys in 7 columns the step is 52, and key 9 falls in row
    // 1, column 2: 104 right of the corner and 52 below it.
    const double step = keypad.key + kKeypadGap;
    const auto columns = static_cast<std::size_t>(keypad.columns);
    for (std::size_t key = 0; key < kKeypadKeys.size(); ++key) {
        const std::size_t row = key / columns;
        keys.push_back({.left = keypad.left + step * static_cast<double>(key % columns),
                        .top = keypad.top + step * static_cast<double>(row),
                        .width = keypad.key,
                        .height = keypad.key});
    }
    return keys;
}

// Divides by the fit's scale, which must not be zero; centredAt keeps it at 0.05 or more, and an
// unchanged fit has 1.
PagePoint reachablePlace(const PagePoint wanted, const double width, const double titleHeight,
                         const DesktopFit& fit, const Viewport viewport) {
    // The screen in the page's own coordinates.
    const double screenLeft = -fit.left / fit.scale;
    const double screenTop = -fit.top / fit.scale;
    const double screenRight = (viewport.width - fit.left) / fit.scale;
    const double screenBottom = (viewport.height - fit.top) / fit.scale;
    // A window wider than the screen is held at the left edge, and the max keeps the clamp's
    // bounds in order. At scale 2 with a left of -100, a 1000 wide viewport spans 50 to 550 on the
    // page, so a 400 wide window dragged to 300 is put at 150.
    const double rightmost = std::max(screenLeft, screenRight - width);
    // Just the title bar's height counts here, so the rest of the window may hang below the
    // screen.
    const double lowest = std::max(screenTop, screenBottom - titleHeight);
    return {.left = std::clamp(wanted.left, screenLeft, rightmost),
            .top = std::clamp(wanted.top, screenTop, lowest)};
}

}  // namespace sumora::toolkit::web

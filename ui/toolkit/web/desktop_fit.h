#pragma once

// How large the page draws its windows for the browser's viewport, and how far a window may be
// dragged. The page scales its windows as a whole (every proportion kept, so every caption stays
// whole), as one picture, with the main window as the measure; these rules say by how much and
// where, and the page carries it out. Places and sizes are CSS pixels.

namespace sumora::toolkit::web {

// The layout viewport: the page's area without its scroll bars.
struct Viewport {
    double width = 0.0;
    double height = 0.0;
};

// A window's frame in the page's own coordinates, before scaling.
struct FrameRect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// The page's picture of the windows on the screen: a point (x, y) of the page's own coordinates
// shows at (left + scale * x, top + scale * y).
struct DesktopFit {
    double scale = 1.0;
    double left = 0.0;
    double top = 0.0;

    bool operator==(const DesktopFit&) const = default;
};

// The space kept free round the fitted window, so that its border and shadow show.
inline constexpr double kFitMargin = 8.0;

// How far the viewport must reach along one of its axes for a window whose frame starts at
// `place` on that axis and is `size` long there to stay as it is, with the margin free beyond it.
// Where the viewport reaches that far on both axes and the window's place is within it, the fit
// leaves the window at its natural size in its place on a screen that may not grow it. The build
// writes it into the page as the media query of where the start-up window written into the page
// shows (tools/page_markup.mjs, through the program's export of it).
[[nodiscard]] double naturalReach(double place, double size);

// The fit of the main window's frame to the viewport. Where the window fits at its natural size
// in its own place it stays as it is; otherwise it is drawn at the largest scale that fits the
// viewport with the margin round it, centred, and never above its natural size unless the screen
// `mayGrow` (a touch screen, which a tablet's large text needs; a desktop keeps the layout's
// size, as the other backends do).
[[nodiscard]] DesktopFit fitDesktop(const FrameRect& window, Viewport viewport, bool mayGrow);

// The fit of a window laid out for the screen's shape (a phone's layout): always centred at the
// largest scale that fits the viewport with the margin round it, larger or smaller than its
// natural size.
[[nodiscard]] DesktopFit centredFit(const FrameRect& window, Viewport viewport);

// A window's place in the page's own coordinates.
struct PagePoint {
    double left = 0.0;
    double top = 0.0;

    bool operator==(const PagePoint&) const = default;
};

// Where a window dragged to `wanted` is put so that its title bar stays on the screen, whole
// across where the window is narrower than the screen, and its top within the screen, so that it
// can always be dragged back. `width` is the window's, `titleHeight` its title bar's.
[[nodiscard]] PagePoint reachablePlace(PagePoint wanted, double width, double titleHeight,
                                       const DesktopFit& fit, Viewport viewport);

}  // namespace sumora::toolkit::web

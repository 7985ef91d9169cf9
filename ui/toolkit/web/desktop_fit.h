#pragma once

// Which of the main window's layouts the browser's viewport shows, how large the page draws its
// windows for it, and how far a window may be dragged. The page scales its windows as a whole
// (every proportion kept, so every caption stays whole), as one picture, with the main window as
// the measure; these rules say by how much and where, and the page carries it out. Places and
// sizes are CSS pixels.

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/toolkit/layout.h"
#include "ui/toolkit/screen_layouts.h"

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

// What the page draws round a window's client area (page.css), in CSS pixels: the border on each
// side, the title bar, and the menu bar of a window with a menu. A window laid out for a narrow
// screen has the taller bars that a finger needs (touch-sized).
struct FrameChrome {
    int border = 0;
    int titleBar = 0;
    int menuBar = 0;
};
inline constexpr FrameChrome kDesktopChrome{.border = 1, .titleBar = 20, .menuBar = 19};
inline constexpr FrameChrome kTouchChrome{.border = 1, .titleBar = 28, .menuBar = 28};

// The smallest text that a touch screen shows without laying the windows out anew for it.
inline constexpr double kLegibleTouchText = 12.0;

// The height of a font's text at `points`, in CSS pixels.
[[nodiscard]] double textPixels(double points);

// The window's frame at its natural size, and its text's size, for each of its layouts: its own
// first (its text `ownText` pixels high, the default font's), then its screen layouts in order.
[[nodiscard]] std::vector<LayoutSize> layoutSizes(const WindowSpec& spec, double ownText);

// The layout of the main window that the viewport shows, as chooseLayout numbers it: a desktop
// keeps the window's own wherever it is drawn at its natural size or larger, a touch screen
// wherever its text is drawn at least kLegibleTouchText high.
[[nodiscard]] std::size_t chooseScreen(const WindowSpec& main, Viewport viewport, bool touchScreen,
                                       double ownText);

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

// The keypad that a touch screen shows beside the desktop's layout of the main window, which has
// no room of its own for one: in the viewport's CSS pixels, square keys in rows from the corner,
// kKeypadKeys' order, kKeypadGap apart.
struct ScreenKeypad {
    double left = 0.0;
    double top = 0.0;
    double key = 0.0;  // each key's width and height
    int columns = 0;

    bool operator==(const ScreenKeypad&) const = default;
};
inline constexpr double kKeypadGap = 4.0;
// Keys as large as a fingertip asks for where the room allows, never smaller than a target may be.
inline constexpr double kKeypadKeyLargest = 48.0;
inline constexpr double kKeypadKeySmallest = 24.0;

// Where the keypad lies beside the window drawn at `fitted` (its frame in the viewport): below it
// in two rows, or at its right in two columns, whichever holds the larger keys (below where
// equal), with the fit's margin free between the window, the keypad and the screen's edge;
// centred on the window along it, within the screen. Nothing where no side holds keys of
// kKeypadKeySmallest: the screen's own keyboard serves there.
[[nodiscard]] std::optional<ScreenKeypad> keypadBeside(Viewport viewport, const FrameRect& fitted);

// Each key's place in the viewport, in kKeypadKeys' order.
[[nodiscard]] std::vector<FrameRect> screenKeypadKeys(const ScreenKeypad& keypad);

}  // namespace sumora::toolkit::web

#pragma once

// The look that the web backend gives what a layout leaves to the toolkit, as the Qt backend
// gives it on Linux: DejaVu Sans at 7 points, semi-condensed, and the standard colours of buttons
// and text boxes; and the layouts' own fonts through the core's font choice.

#include <cstdint>

#include "ui/toolkit/layout.h"
#include "ui/toolkit/web/page.h"

namespace sumora::toolkit::web {

// The toolkit's default font. Its face is drawn semi-condensed: Chromium and Firefox pick DejaVu
// Sans Condensed for it where fonts-dejavu-extra is installed, so that every caption fits its
// control at the sizes the layouts were drawn for.
[[nodiscard]] Font defaultFont();
[[nodiscard]] page::CssFont defaultCssFont();

// A control's font: the layout's own, where the browser has its face, else the default face and
// width at the layout's size, weight and style.
[[nodiscard]] page::CssFont cssFont(const Font& layoutFont);

// Hands the page the standard colours (CSS custom properties that the page's style uses),
// the disabled text and the highlight from the core's table of state colours.
void publishStandardColours();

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

// The height of the default font's text at its size, in CSS pixels.
[[nodiscard]] double textPixels(double points);
[[nodiscard]] double defaultTextPixels();
// The smallest text that a touch screen shows without laying the windows out anew for it.
inline constexpr double kLegibleTouchText = 12.0;

// 0x00BBGGRR as the page's 0xRRGGBB.
[[nodiscard]] std::uint32_t pageColour(Colour colour);

}  // namespace sumora::toolkit::web

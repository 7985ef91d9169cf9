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

// The height of the default font's text at its size, in CSS pixels.
[[nodiscard]] double defaultTextPixels();

// 0x00BBGGRR as the page's 0xRRGGBB.
[[nodiscard]] std::uint32_t pageColour(Colour colour);

}  // namespace sumora::toolkit::web

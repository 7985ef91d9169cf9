#pragma once

// The layouts' colours as Qt's, and the standard colours that command buttons and text boxes
// keep.

#include <QColor>
#include <QPalette>

#include "ui/toolkit/layout.h"

namespace sumora::toolkit::qt {

[[nodiscard]] QColor toQColor(Colour colour);
[[nodiscard]] Colour toColour(const QColor& colour);

// The application's palette with every colour role marked as set, so that a control given it
// keeps the standard colours instead of inheriting the window's background, with the core's state
// colours: a disabled text box's text (the style's own light grey is about 2:1 on its field) and
// the highlight of menus and selected text, each readable.
[[nodiscard]] QPalette standardPalette();

}  // namespace sumora::toolkit::qt
